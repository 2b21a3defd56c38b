/*
 * Ties the engine's life-cycle callbacks to the game's singletons. Launching first queues picture
 * decoding, then sets up the display, the saved data, the sound and at last the first scene, in an
 * order where later steps rely on earlier ones. Going to the background stops animation, saves and
 * pauses the music; coming back undoes the pause and runs the entry of the open room again. State
 * passes between these steps through singletons and static flags, as the application object has no
 * fields of its own.
 */
#include "game/main/GameLibrary.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/data/FileUtils.h"
#include "engine/data/SettingsStore.h"
#include "engine/director/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "game/app/LocalizationManager.h"
#include "game/app/RoomEntry.h"
#include "game/app/SavedState.h"
#include "game/location/InformationCloud.h"
#include "game/location/LocationLayer.h"
#include "game/logic/LevelData.h"
#include "game/logic/PetState.h"
#include "game/logic/Player.h"
#include "game/logic/indicator/IndicatorMonitor.h"
#include "game/logic/shop/ShopItemManager.h"
#include "game/main/MainScene.h"
#include "game/minigames/EggsGame.h"
#include "game/utility/Util.h"

namespace tobble {
namespace {

float volumeFor(bool switchedOn) { return switchedOn ? GameApplication::SWITCHED_ON_VOLUME : 0.0f; }

// The sheets a room's first frame draws from, besides those of every room.
struct RoomSheet {
    layer::LayerType room;
    const char* sheet;
};
// A room may have several rows, since the lookup does not stop at its first match. A room without
// a row gets only the shared sheets.
constexpr RoomSheet kRoomSheets[] = {{layer::LayerType::BATHROOM, "sheets/bathroom.png"},
                                     {layer::LayerType::BEDROOM, "sheets/bedroom.png"},
                                     {layer::LayerType::KITCHEN, "sheets/kitchen.png"},
                                     {layer::LayerType::LIVING_ROOM, "sheets/livingRoom.png"}};
constexpr const char* kEveryRoomsSheets[] = {"sheets/hud.png", "sheets/character.png"};

}  // namespace

void GameApplication::applicationWillLaunch() {
    engine::TextureCache& textures = engine::TextureCache::shared();
    // The same function that names the first room picks the sheet, so the choice is not repeated
    // here.
    const layer::LayerType room = MainScene::firstRoom();
    for (const RoomSheet& entry : kRoomSheets) {
        if (entry.room == room) textures.decodeAhead(entry.sheet);
    }
    for (const char* sheet : kEveryRoomsSheets) textures.decodeAhead(sheet);
}

bool GameApplication::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::shared();
    director.setDesignResolutionSize({DESIGN_WIDTH, DESIGN_HEIGHT}, engine::ResolutionPolicy::NoBorder);
    director.setContentScaleFactor(1.0f);
    // 1.0 / 30 seconds is about 33 ms per frame, or 30 frames a second.
    director.setAnimationInterval(ANIMATION_INTERVAL);
    engine::FileUtils& files = engine::FileUtils::shared();
    files.removeStaleTemporaryFiles(files.writablePath(), STALE_TEMPORARY_FILE_SECONDS);
    // The language comes first: the very first save, by the meter monitor, may already fail.
    localization::LocalizationManager::shared()->initWithLanguageType(localization::deviceLanguage());
    // Installed before startMonitoring(), whose first save may already need it. The handler
    // captures nothing and fetches the texts when it runs, so it uses the language set at that
    // moment.
    engine::SettingsStore::shared().setFlushFailureHandler([](const std::string&) {
        const localization::LocalizationManager* texts = localization::LocalizationManager::shared();
        engine::messageBox(texts->getLocalizedString(SAVE_FAILED_TEXT),
                           texts->getLocalizedString(SAVE_FAILED_TITLE));
    });

    logic::indicator::IndicatorMonitor::shared()->startMonitoring();
    // A step the last run left half written is finished before its files are read.
    logic::Player::shared().recover();
    // This writes as well as reads: every catalogue loaded is saved again at once, so a failing
    // disk can show up here already.
    logic::shop::ShopItemManager::shared()->loadAllData();
    logic::LevelData::shared()->loadData();

    engine::AudioEngine& audio = engine::AudioEngine::shared();
    // Both volumes are set before the scene exists, so its first sounds already follow the saved
    // switches. A switch that is off gives volume 0 and does not stop playback.
    audio.setEffectsVolume(volumeFor(savedstate::get(savedstate::SOUNDS_ON)));
    audio.setBackgroundMusicVolume(volumeFor(savedstate::get(savedstate::MUSIC_ON)));

    // Created after the loads above, so the rooms find the catalogues and levels in place.
    MainScene* scene = MainScene::create();
    if (!scene) {
        engine::logError("the main scene could not be set up");
        // Returns before runWithScene(), so no scene is started.
        return false;
    }
    director.runWithScene(scene);
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director::shared().stopAnimation();
    // A mobile system may end a background process without another callback, so whatever must
    // survive has to be saved here.
    logic::savePetState();
    // Called through the class, so it needs no open egg game and runs on whatever screen is
    // showing.
    EggsGame::saveResults();
    // The room shown next starts over with its pet and wish cloud.
    location::InformationCloud::mustSetupVisibility = true;
    LocationLayer::mustHideCharacter = true;
    // Paused rather than stopped, so that resumeBackgroundMusic() can carry on from the same
    // place.
    engine::AudioEngine::shared().pauseBackgroundMusic();
    // Gives up only frames that nothing uses; those of the open screen stay for its return.
    engine::SpriteFrameCache::shared().removeUnusedSpriteFrames();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director& director = engine::Director::shared();
    director.startAnimation();
    engine::AudioEngine::shared().resumeBackgroundMusic();
    // The first tag found decides and ends the search, so at most one room is entered again. On a
    // screen without these tags, such as a minigame, the loop runs out and nothing happens.
    for (int tag : {layer::LIVING_ROOM_TAG, layer::BEDROOM_TAG, layer::KITCHEN_TAG, layer::BATHROOM_TAG}) {
        engine::Node* found = utility::Util::getChildByTag(tag, director.runningScene());
        if (!found) continue;
        // A node with the right tag but another type gives null here and is left alone; the
        // remaining tags are not tried.
        if (auto* room = dynamic_cast<layer::RoomEntry*>(found)) room->onRoomEntry();
        return;
    }
}

// The caller owns the object through the returned pointer.
std::unique_ptr<engine::Application> createApplication() { return std::make_unique<GameApplication>(); }

}  // namespace tobble
