#pragma once

#include <array>
#include <string>
#include <vector>

namespace host {

// What the desktop tells the player about the pet while the game is hidden: a need that has
// fallen below its sad mark is told once, in the game's language, and not again until it has been
// cared for (back at or above the mark). The player switches it off in the settings
// ("UPDATER_SERVICE_NOTIFICATION_STATE" 0); the needs told so far are kept in the store, so a
// restart tells nothing twice.
class NeedNotifier {
public:
    // Fun, satiety, health and energy, in the game's meter order.
    static constexpr int kNeeds = 4;
    static constexpr int kHealth = 2;
    using Needs = std::array<double, kNeeds>;
    // Below this a need makes the pet look sad.
    static constexpr double kSadBelow = 51;
    static constexpr const char* kNotificationStateKey = "UPDATER_SERVICE_NOTIFICATION_STATE";
    // One bit per need already told, fun the lowest.
    static constexpr const char* kToldNeedsKey = "UPDATER_SERVICE_TOLD_NEEDS";
    static constexpr const char* kTitleText = "Notification_Title";
    static constexpr std::array<const char*, kNeeds> kNeedTexts = {
        "Notification_Fun", "Notification_Satiety", "Notification_Health", "Notification_Energy"};

    struct Notice {
        int need = 0;
        std::string title;
        std::string body;
        bool operator==(const Notice&) const = default;
    };

    // The needs as the service has just left them: forgets the needs cared for and returns what to
    // tell now (nothing while the game is shown or the player switched it off).
    std::vector<Notice> afterUpdate(const Needs& needs, bool gameHidden);
};

}  // namespace host
