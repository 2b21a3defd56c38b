/*
 * Compares the four needs with the bits of those already told, kept in the settings store between
 * calls, and turns new falls into localized notices.
 */
#include "platform/host/NeedNotifier.h"

#include "engine/core/Log.h"
#include "engine/data/SettingsStore.h"
#include "game/app/LocalizationManager.h"

namespace host {

std::vector<NeedNotifier::Notice> NeedNotifier::afterUpdate(const Needs& needs, bool gameHidden) {
    engine::SettingsStore& store = engine::SettingsStore::shared();
    const int toldBefore = store.getInteger(kToldNeedsKey, 0);
    const bool allowed = store.getInteger(kNotificationStateKey, 1) == 1;
    const localization::LocalizationManager* texts = localization::LocalizationManager::shared();

    int told = toldBefore;
    std::vector<Notice> notices;
    for (int need = 0; need < kNeeds; ++need) {
        const int bit = 1 << need;
        if (needs[need] >= kSadBelow) {
            // Cleared even while the game is shown or notices are off, so that the next fall is
            // news again.
            told &= ~bit;
        } else if (gameHidden && allowed && !(told & bit)) {
            // A need that fell while the game was shown has its bit still clear, so it is told
            // once the game is hidden.
            told |= bit;
            notices.push_back({need, texts->getLocalizedString(kTitleText),
                               texts->getLocalizedString(kNeedTexts[need])});
        }
    }
    if (told != toldBefore) {
        store.setInteger(kToldNeedsKey, told);
        store.flush();
    }
    return notices;
}

}  // namespace host
