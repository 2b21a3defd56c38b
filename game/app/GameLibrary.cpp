/*
 * Supplies the application object, whose launch step asks createFirstScene for a scene and hands
 * it to the director. A null answer is replaced by a plain scene, so the director still has
 * something to run.
 */
#include "game/app/GameLibrary.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace tobble {
namespace {

// Shows the first scene; there is no game state to save or restore yet.
class FirstSceneApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        engine::Scene* scene = createFirstScene();
        if (!scene) scene = engine::Scene::create();
        engine::Director::shared().runWithScene(scene);
        return scene != nullptr;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

}  // namespace

// Null is an accepted answer here, because applicationDidFinishLaunching then creates a scene
// itself.
engine::Scene* createFirstScene() {
    engine::logWarning("the game has no scene yet");
    return nullptr;
}

std::unique_ptr<engine::Application> createApplication() { return std::make_unique<FirstSceneApplication>(); }

}  // namespace tobble
