#pragma once

namespace engine {

// The game's side of the program's lifecycle. The platform creates it as the program starts and
// calls it as the program launches, hides and comes back.
class Application {
public:
    virtual ~Application() = default;

    // Called before the platform opens its window and GL context, with the package and the
    // writable folder already known: work that can go ahead of the first scene starts here (such
    // as decoding its pictures on other threads while the GL driver loads).
    virtual void applicationWillLaunch() {}
    // Sets up the game and runs its first scene; false aborts the start.
    virtual bool applicationDidFinishLaunching() = 0;
    // The program was hidden (minimised, left, or about to close).
    virtual void applicationDidEnterBackground() = 0;
    // The program is about to be shown again.
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
