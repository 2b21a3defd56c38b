/*
 * Answers on the desktop the calls the game makes to its phone host. addHandlers() registers a
 * handler for each method name and signature, and start() hands the registry to the bridge, after
 * which the game's calls reach handlers that log, append analytics, write picture or text files,
 * or put up a panel. One panel is up at a time: three panel pointers track this, and each panel's
 * closing callback clears its own. Bought packs and video coins go back to the game through the
 * bridge.
 */
#include "platform/host/DesktopHost.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/data/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/render/FrameCapture.h"
#include "engine/scene/Scene.h"
#include "game/app/LocalizationManager.h"
#include "game/shop/ShopCoinsListLayer.h"

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHostClass = bridge::kHostClassSlashed;
constexpr const char* kConfirmationTimerKey = "desktop-host-confirmation";

// The file's path as a person reads it: the home folder as "~".
std::string shownPath(const fs::path& file) {
    std::string path = file.string();
    const char* home = std::getenv("HOME");
    const std::string homeFolder = home && *home ? fs::path(home).lexically_normal().string() : std::string();
    // The added slash makes the match end at a folder border: with the home /home/me,
    // /home/me/a.png becomes ~/a.png, while /home/media/a.png stays as it is. A home of "/" is
    // left out, as it would match every absolute path.
    if (!homeFolder.empty() && homeFolder != "/" && path.starts_with(homeFolder + "/")) {
        path = "~" + path.substr(homeFolder.size());
    }
    return path;
}

// The picture arrives turned by 180 degrees (its first pixel is the screen's bottom-right one), as
// alpha, red, green and blue in one integer; each of its rows is a screen row from the bottom up,
// right to left.
engine::FrameImage screenImage(std::span<const std::int32_t> pixels, int width, int height) {
    // The caller must pass exactly width * height pixels, as the loops index by those two alone;
    // addPictureHandler() checks this before a picture gets here.
    engine::FrameImage image{width, height, std::vector<std::uint8_t>(pixels.size() * 4)};
    for (std::size_t row = 0; row < static_cast<std::size_t>(height); ++row) {
        for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x) {
            // Only x is mirrored; the rows keep their bottom-up order in the result. With a width
            // of 3, x = 0 reads column 2 of the same row.
            const auto pixel = static_cast<std::uint32_t>(pixels[row * width + (width - 1 - x)]);
            std::uint8_t* to = &image.rgba[(row * width + x) * 4];
            // 0xFF112233 gives red 0x11, green 0x22 and blue 0x33. The alpha in the top byte is
            // dropped, and the picture is written fully opaque.
            to[0] = static_cast<std::uint8_t>(pixel >> 16);
            to[1] = static_cast<std::uint8_t>(pixel >> 8);
            to[2] = static_cast<std::uint8_t>(pixel);
            to[3] = 255;
        }
    }
    return image;
}

// A new file in `folder` named by the time alone ("Tobble-20260101-120000.png", then "-2", "-3"
// on a clash), so nothing the game passes can steer where it goes.
std::optional<fs::path> newFileIn(const fs::path& folder, const char* extension) {
    std::error_code error;
    // A folder that already exists is no error here, so this runs before every new file.
    fs::create_directories(folder, error);
    if (error) {
        engine::logWarning("cannot make the folder %s: %s", folder.c_str(), error.message().c_str());
        return std::nullopt;
    }
    const std::tm time = engine::Clock::localTime(engine::Clock::now());
    // The stem takes 22 characters and its terminator, which fits the 32.
    char stem[32];
    std::strftime(stem, sizeof stem, "Tobble-%Y%m%d-%H%M%S", &time);
    // Names repeat only within the same second, so the first try nearly always succeeds; the limit
    // keeps the search finite.
    for (int n = 1; n <= 1000; ++n) {
        fs::path path = folder / (std::string(stem) + (n > 1 ? "-" + std::to_string(n) : "") + extension);
        if (!fs::exists(path, error)) return path;
    }
    engine::logWarning("no free file name in %s", folder.c_str());
    return std::nullopt;
}

// Null covers both ways to fail, no free name and a failed write, so callers report a path only
// for a file that was written.
std::optional<fs::path> writeNewText(const fs::path& folder, const std::string& text) {
    const std::optional<fs::path> path = newFileIn(folder, ".txt");
    if (!path || !engine::FileUtils::shared().writeFileAtomically(path->string(), text)) return std::nullopt;
    return path;
}

std::optional<fs::path> writeNewPicture(const fs::path& folder, std::span<const std::int32_t> pixels,
                                        int width, int height) {
    const std::optional<fs::path> path = newFileIn(folder, ".png");
    if (!path || !engine::writePng(screenImage(pixels, width, height), path->string())) return std::nullopt;
    return path;
}

}  // namespace

DesktopHost::Folders DesktopHost::defaultFolders() {
    const fs::path data = engine::FileUtils::shared().writablePath();
    // This default stays when XDG_PICTURES_DIR is unset, empty or relative; a relative folder
    // would depend on where the program was started. The variable moves the pictures alone, never
    // the data or shared files.
    fs::path pictures = data / "Pictures";
    if (const char* xdgPictures = std::getenv("XDG_PICTURES_DIR"); xdgPictures && *xdgPictures) {
        if (fs::path(xdgPictures).is_absolute()) {
            pictures = fs::path(xdgPictures) / "Tobble";
        } else {
            engine::logWarning("XDG_PICTURES_DIR \"%s\" is not an absolute folder; pictures go to %s",
                               xdgPictures, pictures.c_str());
        }
    }
    return {data, pictures, data / "Share"};
}

DesktopHost* DesktopHost::create(const Folders& folders) {
    return engine::createAutoreleased<DesktopHost>(folders);
}

bool DesktopHost::init(const Folders& folders) {
    folders_ = folders;
    updaterService_ = UpdaterService::create();
    if (!updaterService_) return false;
    // The handlers come last because one of them relies on updaterService_ being there.
    addHandlers();
    return true;
}

DesktopHost::~DesktopHost() {
    // Taking the registry off the bridge comes first, so that the game cannot call into a host
    // that is being torn down.
    stop();
    // The steps below work on the director's scene and scheduler, so they are skipped when it no
    // longer exists.
    if (!engine::Director::exists()) return;
    // The panels' closing calls back into this host.
    if (standInPanel_) standInPanel_->close();
    if (confirmation_) confirmation_->removeFromParent();
    // The confirmation timer's callback captures this host and must not outlive it.
    engine::Director::shared().scheduler().unscheduleAllForTarget(this);
}

void DesktopHost::start() {
    bridge::setHost(&registry_);
    started_ = true;
    updaterService_->start();
}

void DesktopHost::stop() {
    // Makes a repeated call harmless: the destructor stops the host again even after an explicit
    // stop().
    if (!started_) return;
    started_ = false;
    // Another host may have taken over the bridge since start(); only this host's own registration
    // is withdrawn.
    if (bridge::host() == &registry_) bridge::setHost(nullptr);
    updaterService_->stop();
}

void DesktopHost::addHandlers() {
    // The signatures are JNI descriptors: (I)V takes one int and returns nothing, which is why the
    // handler may read its argument as an int32. Every handler returns a bool to fit the registry,
    // but only appInstalledOrNot, whose descriptor ends in Z, declares a boolean result.
    registry_.add({kHostClass, "vibrate", "(I)V"}, [](HostRegistry::Arguments arguments) {
        engine::logInfo("vibrate for %d ms", std::get<std::int32_t>(arguments[0]));
        return false;
    });

    addTextHandler("sendFlurryEvent", [this](const std::string& name) { recordAnalytics("event", name); });
    addTextHandler("sendFlurryTimedEvent", [this](const std::string& name) {
        // Starting a name that is already running overwrites its start time, so the end is
        // measured from the latest start.
        timedEventStarts_[name] = engine::Clock::now();
        recordAnalytics("timedStart", name);
    });
    addTextHandler("endFlurryTimedEvent", [this](const std::string& name) {
        const auto started = timedEventStarts_.find(name);
        // Stays -1 when the event was never started or has already ended, and recordAnalytics()
        // then leaves the duration out of the line.
        std::int64_t seconds = -1;
        if (started != timedEventStarts_.end()) {
            seconds = engine::Clock::now() - started->second;
            timedEventStarts_.erase(started);
        }
        recordAnalytics("timedEnd", name, seconds);
    });

    addPictureHandler("SaveScreen",
                      [this](auto pixels, int width, int height) { saveToGallery(pixels, width, height); });
    addPictureHandler("shareScreenImage",
                      [this](auto pixels, int width, int height) { sharePicture(pixels, width, height); });
    addTextHandler("shareText", [this](const std::string& text) { shareText(text); });

    addTextHandler("openURL", [this](const std::string& url) {
        // The opener is optional: without one the address is only logged.
        if (!addressOpener_) {
            engine::logInfo("open %s: not opened, no browser for this run", url.c_str());
        } else if (addressOpener_(url)) {
            engine::logInfo("opened %s in the browser", url.c_str());
        }
    });
    registry_.add({kHostClass, "appInstalledOrNot", "(Ljava/lang/String;)Z"},
                  [](HostRegistry::Arguments arguments) {
                      engine::logInfo("is %s installed? not on the desktop",
                                      std::get<std::string>(arguments[0]).c_str());
                      return false;
                  });

    addVoidHandler("showOfferWall",
                   [this] { showStandIn("HostPanel_OfferWall", "HostPanel_OfferWallText"); });
    addVoidHandler("showVideoInterstitial",
                   [this] { showStandIn("HostPanel_Interstitial", "HostPanel_InterstitialText"); });
    addVoidHandler("showVideoAd", [this] { showRewardedVideo(); });
    addVoidHandler("startUpdaterService", [this] { updaterService_->start(); });

    using bridge::CoinPack;
    const std::pair<const char*, CoinPack> coinPacks[] = {
        {"buyDollar1", CoinPack::Dollar1},   {"buyDollar3", CoinPack::Dollar3},
        {"buyDollar5", CoinPack::Dollar5},   {"buyDollar12", CoinPack::Dollar12},
        {"buyDollar25", CoinPack::Dollar25},
    };
    // Plain names, not structured bindings: lambdas may not capture those before C++20 compilers
    // caught up (clang 16).
    for (const auto& entry : coinPacks) {
        // The handlers keep this pointer after the local array is gone, which works because the
        // names are string literals.
        const char* method = entry.first;
        const CoinPack pack = entry.second;
        addVoidHandler(method, [this, method, pack] { offerPurchase(method, pack); });
    }
}

// Wraps a handler for a method that takes one string. The wrapper holds its own copy of the
// handler, since the registry calls it long after this function returns.
void DesktopHost::addTextHandler(const char* method, std::function<void(const std::string&)> handler) {
    registry_.add({kHostClass, method, "(Ljava/lang/String;)V"},
                  [handler](HostRegistry::Arguments arguments) {
                      handler(std::get<std::string>(arguments[0]));
                      return false;
                  });
}

void DesktopHost::addPictureHandler(const char* method,
                                    std::function<void(std::span<const std::int32_t>, int, int)> handler) {
    registry_.add({kHostClass, method, "([III)V"}, [method, handler](HostRegistry::Arguments arguments) {
        const auto pixels = std::get<std::span<const std::int32_t>>(arguments[0]);
        const int width = std::get<std::int32_t>(arguments[1]);
        const int height = std::get<std::int32_t>(arguments[2]);
        // Only a picture whose pixel count matches its size goes on. The product is taken in
        // size_t because two valid ints can overflow an int: 50000 x 50000 is 2.5 billion, above
        // its limit of about 2.1 billion.
        if (width <= 0 || height <= 0 ||
            pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
            engine::logWarning("%s: %zu pixels do not make a %d x %d picture", method, pixels.size(), width,
                               height);
            return false;
        }
        handler(pixels, width, height);
        return false;
    });
}

void DesktopHost::addVoidHandler(const char* method, std::function<void()> handler) {
    registry_.add({kHostClass, method, "()V"}, [handler](HostRegistry::Arguments) {
        handler();
        return false;
    });
}

// Logs the event and appends it as one JSON object per line. The file is opened anew for each
// event, in append mode, so earlier lines are kept. A negative duration means none; 0 is a real
// one and is written.
void DesktopHost::recordAnalytics(const char* kind, const std::string& name, std::int64_t seconds) {
    engine::logInfo("analytics %s %s", kind, name.c_str());
    nlohmann::json line{{"time", engine::Clock::now()}, {"kind", kind}, {"name", name}};
    if (seconds >= 0) line["seconds"] = seconds;
    std::error_code error;
    fs::create_directories(folders_.data, error);
    std::ofstream file(folders_.data / kAnalyticsFile, std::ios::app | std::ios::binary);
    // Invalid UTF-8 in a name is replaced rather than refused: the event still counts.
    file << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // A data folder that could not be made also shows up here, because the file then fails to
    // open.
    if (!file) engine::logWarning("cannot append to %s", (folders_.data / kAnalyticsFile).c_str());
}

void DesktopHost::saveToGallery(std::span<const std::int32_t> pixels, int width, int height) {
    // The note appears only once the file is written; a failure leaves the screen as it was.
    if (auto path = writeNewPicture(folders_.pictures, pixels, width, height)) {
        engine::logInfo("saved the photo to the gallery: %s", path->c_str());
        confirmFile("HostPanel_PhotoSaved", *path);
    }
}

void DesktopHost::sharePicture(std::span<const std::int32_t> pixels, int width, int height) {
    if (auto path = writeNewPicture(folders_.share, pixels, width, height)) {
        engine::logInfo("shared the photo: %s", path->c_str());
        confirmFile("HostPanel_PhotoShared", *path);
    }
}

void DesktopHost::shareText(const std::string& text) {
    if (auto path = writeNewText(folders_.share, text)) {
        engine::logInfo("shared a text: %s", path->c_str());
    }
}

// Each method that shows a panel asks this first and drops its request on true; nothing is queued.
// A panel counts as up until its closing callback sets its pointer back to null.
bool DesktopHost::isPanelUp(const std::string& asked) const {
    if (!standInPanel_ && !storePanel_ && !videoPanel_) return false;
    engine::logInfo("\"%s\" asked for while another panel is up; not shown", asked.c_str());
    return true;
}

void DesktopHost::showStandIn(const char* titleText, const char* bodyText) {
    if (!standInPanelsShown_) {
        engine::logInfo(
            "%s asked for: a desktop game shows no advertising (--stand-in-panels shows a stand-in)",
            titleText);
        return;
    }
    if (isPanelUp(titleText)) return;
    // The callback clears the pointer however the panel is closed, by the player or by the
    // destructor, and so lets the next panel through.
    standInPanel_ = StandInPanel::show(titleText, bodyText, [this] { standInPanel_ = nullptr; });
}

void DesktopHost::confirmFile(const char* headingText, const fs::path& file) {
    // A newer note replaces the one on screen, so two files saved in quick succession do not stack
    // their notes.
    if (confirmation_) confirmation_->removeFromParent();
    const std::string heading = localization::LocalizationManager::shared()->getLocalizedString(headingText);
    confirmation_ = ConfirmationToast::create(heading, shownPath(file));
    engine::Scheduler& scheduler = engine::Director::shared().scheduler();
    // Following with 0 seconds puts the note into the running scene at once without using up its
    // time; false here means there is no scene to show it in.
    if (!confirmation_ || !confirmation_->follow(0)) {
        confirmation_.reset();
        return;
    }
    // On the host, not on the note: the note's own timers stop with each scene it leaves.
    scheduler.schedule(
        this, kConfirmationTimerKey,
        [this](float dt) {
            // The timer repeats forever, so it has to end itself: once follow() reports that the
            // note has left, the reference is dropped and the timer removed.
            if (confirmation_ && confirmation_->follow(dt)) return;
            confirmation_.reset();
            engine::Director::shared().scheduler().unschedule(this, kConfirmationTimerKey);
        },
        0, engine::Scheduler::kRepeatForever, 0, false);
}

void DesktopHost::postNotificationsToTheDesktop() {
    // Made before the poster is installed, because the poster uses it for each notice.
    notifications_ = std::make_unique<DesktopNotifications>();
    updaterService_->setNotificationPoster([this](const NeedNotifier::Notice& notice) {
        // A sick pet is the one need that asks to be seen at once.
        notifications_->post(notice.title, notice.body,
                             notice.need == NeedNotifier::kHealth ? DesktopNotifications::Urgency::Critical
                                                                  : DesktopNotifications::Urgency::Normal);
    });
}

void DesktopHost::showRewardedVideo() {
    if (isPanelUp("showVideoAd")) return;
    recordAnalytics("video", "showVideoAd");
    // Both endings pay the same coins; skipping changes only what analytics records.
    videoPanel_ = RewardedVideoPanel::show(kRewardedVideoCoins, [this](bool skipped) {
        // Cleared before the coins are paid, so that the game may already ask for another panel in
        // response.
        videoPanel_ = nullptr;
        recordAnalytics("video", skipped ? "skipped" : "watched");
        engine::logInfo("rewarded video over: %d coins", kRewardedVideoCoins);
        bridge::increaseCoins(kRewardedVideoCoins);
    });
}

void DesktopHost::offerPurchase(const std::string& method, bridge::CoinPack pack) {
    if (isPanelUp(method)) return;
    // The pack's price and picture as the coin list shows them.
    const auto row =
        std::find_if(std::begin(shop::ShopCoinsListLayer::PACKS), std::end(shop::ShopCoinsListLayer::PACKS),
                     [pack](const shop::CoinPackRow& each) { return each.pack == pack; });
    // The coin amount comes from the bridge, not from the list, so a pack without a row there is
    // still offered with the right amount, but with no picture and a price of 0.
    StorePanel::Offer offer{method, "", bridge::coinsOf(pack), 0};
    if (row != std::end(shop::ShopCoinsListLayer::PACKS)) {
        offer.picture = shop::CoinsItem::ImagePath + row->picture;
        offer.price = row->price;
    }
    recordAnalytics("purchase", method + " offered");
    // The panel's buttons run on the engine's thread, as the phone's host must call back.
    storePanel_ = StorePanel::show(offer, [this, method, pack](bool bought) {
        // As with the video, the panel is forgotten before the game hears of the purchase. A
        // cancelled offer is recorded but never reaches the game.
        storePanel_ = nullptr;
        recordAnalytics("purchase", method + (bought ? " bought" : " cancelled"));
        engine::logInfo("store purchase %s: %s", method.c_str(), bought ? "bought" : "cancelled");
        if (bought) bridge::onCoinPackBought(pack);
    });
}

}  // namespace host
