#pragma once

namespace engine {
class Scene;
}

namespace tobble {

// The scene the program shows first. The desktop front end and the phone's renderer-start
// entry both call it once the director is set up.
engine::Scene* createFirstScene();

}  // namespace tobble
