/*
 * Asks the host for an offer wall or a video interstitial, or for neither, by whether a level-up
 * is pending.
 */
#include "game/app/PlatformBridge.h"
#include "game/app/SavedState.h"
#include "game/logic/LevelData.h"
#include "game/utility/Util.h"

namespace utility {

void Util::showInterstitial(bool offerWall) {
    if (!savedstate::get(savedstate::TUTORIAL_COMPLETED)) return;
    logic::LevelData* levels = logic::LevelData::shared();
    levels->check();
    // A change to level 1 doesn't count, so a call with offerWall still opens the wall there.
    const bool levelUpPending = levels->isLevelChanged() && levels->isLevelUp() && levels->getLevel() != 1;
    if (offerWall && !levelUpPending) {
        bridge::callHostVoidMethod(bridge::kHostClassDotted, "showOfferWall");
    } else if (!offerWall && levelUpPending) {
        bridge::callHostVoidMethod(bridge::kHostClassDotted, "showVideoInterstitial");
    }
}

}  // namespace utility
