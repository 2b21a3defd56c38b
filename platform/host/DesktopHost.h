#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/main/NativeEntries.h"
#include "platform/host/ConfirmationToast.h"
#include "platform/host/DesktopNotifications.h"
#include "platform/host/HostRegistry.h"
#include "platform/host/RewardedVideoPanel.h"
#include "platform/host/StandInPanel.h"
#include "platform/host/StorePanel.h"
#include "platform/host/UpdaterService.h"

namespace host {

// What the phone's host activity does for the game, done on the desktop: every host method the
// game calls has a handler here. Vibration and analytics go to the log (analytics also as JSON
// lines in the data folder); screenshots for the gallery become PNG files in the pictures folder;
// shared pictures and texts become files in the share folder; web addresses open in the desktop's
// browser through the opener the program gives (logged only without one, as headless runs are);
// the installed-app check is logged and answers false; the rewarded video plays a short stand-in and then
// credits its coins; a coin pack opens the store's purchase panel, whose buy button confirms the purchase
// through the pack's native entry and whose cancel credits nothing; a desktop game shows no
// advertising, so the offer wall and the video advertisement are only logged unless the stand-in
// panels are switched on; a saved or shared photo gets a short note saying where it went; the
// updater service keeps the pet living and, while the game is hidden, tells the player when it
// needs care.
// Everything runs on the engine's thread; the game's callbacks are made from a later frame (a
// panel's button or timer), never from inside the call that caused them.
class DesktopHost : public engine::Ref {
public:
    struct Folders {
        std::filesystem::path data;      // analytics.jsonl
        std::filesystem::path pictures;  // the gallery
        std::filesystem::path share;     // what the player shares
    };
    // The engine's writable folder; the pictures in $XDG_PICTURES_DIR/Tobble when that is set to an
    // absolute folder, else in the data folder's "Pictures"; shares in the data folder's "Share".
    static Folders defaultFolders();

    static constexpr int kRewardedVideoCoins = bridge::REWARDED_VIDEO_COINS;
    static constexpr const char* kAnalyticsFile = "analytics.jsonl";

    static DesktopHost* create(const Folders& folders);
    bool init(const Folders& folders);
    ~DesktopHost() override;

    // Takes the game's host calls and starts the updater service (after the writable folder and
    // the director are set up, before the game launches, so that the game starts with the time
    // the game was closed made up for).
    void start();
    // Leaves the bridge and stops the updater service.
    void stop();

    // The offer wall's and the video advertisement's stand-ins, shown for trying those flows.
    void showStandInPanels(bool shown) { standInPanelsShown_ = shown; }
    // The updater service's notifications go to the desktop's notification service (else the log).
    void postNotificationsToTheDesktop();
    // Opens a web address in the desktop's browser; false (with the reason logged) when it could not.
    using AddressOpener = std::function<bool(const std::string& url)>;
    void openAddressesWith(AddressOpener opener) { addressOpener_ = std::move(opener); }

    HostRegistry& registry() { return registry_; }
    UpdaterService& updaterService() { return *updaterService_; }
    const Folders& folders() const { return folders_; }
    // The panels on screen, or null.
    StandInPanel* standInPanel() const { return standInPanel_; }
    StorePanel* storePanel() const { return storePanel_; }
    RewardedVideoPanel* videoPanel() const { return videoPanel_; }
    ConfirmationToast* confirmation() const { return confirmation_.get(); }

private:
    void addHandlers();
    void addTextHandler(const char* method, std::function<void(const std::string&)> handler);
    void addPictureHandler(const char* method,
                           std::function<void(std::span<const std::int32_t>, int, int)> handler);
    void addVoidHandler(const char* method, std::function<void()> handler);

    void recordAnalytics(const char* kind, const std::string& name, std::int64_t seconds = -1);
    void saveToGallery(std::span<const std::int32_t> pixels, int width, int height);
    void sharePicture(std::span<const std::int32_t> pixels, int width, int height);
    void shareText(const std::string& text);
    // One panel at a time: a panel asked for while another is up is not shown (logged).
    bool isPanelUp(const std::string& asked) const;
    void showStandIn(const char* titleText, const char* bodyText);
    void showRewardedVideo();
    void offerPurchase(const std::string& method, bridge::CoinPack pack);
    // A short note over the game: `headingText` (a key of the game's texts) and the file's folder.
    void confirmFile(const char* headingText, const std::filesystem::path& file);

    Folders folders_;
    HostRegistry registry_;
    engine::Retained<UpdaterService> updaterService_;
    // Owned by the scene; cleared when they close.
    StandInPanel* standInPanel_ = nullptr;
    StorePanel* storePanel_ = nullptr;
    RewardedVideoPanel* videoPanel_ = nullptr;
    bool standInPanelsShown_ = false;
    engine::Retained<ConfirmationToast> confirmation_;
    std::unique_ptr<DesktopNotifications> notifications_;
    AddressOpener addressOpener_;
    std::map<std::string, std::int64_t> timedEventStarts_;
    bool started_ = false;
};

}  // namespace host
