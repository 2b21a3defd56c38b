#pragma once

namespace engine {

// The game's side of the program's lifecycle. The platform creates it once the director has its
// frame size and a renderer, and calls it as the program starts, hides and comes back.
class Application {
public:
    virtual ~Application() = default;

    // Sets up the game and runs its first scene; false aborts the start.
    virtual bool applicationDidFinishLaunching() = 0;
    // The program was hidden (minimised, left, or about to close).
    virtual void applicationDidEnterBackground() = 0;
    // The program is about to be shown again.
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
