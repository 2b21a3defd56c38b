#pragma once

#include <memory>

namespace engine {
class Application;
class Scene;
}  // namespace engine

namespace tobble {

// The scene the program shows first. The desktop front end and the phone's renderer-start
// entry both call it once the director is set up.
engine::Scene* createFirstScene();

// The game's application object; the platform creates it once and keeps it for the whole run.
std::unique_ptr<engine::Application> createApplication();

}  // namespace tobble
