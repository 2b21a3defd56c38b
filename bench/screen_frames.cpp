// The game's four rooms, each run headless (SDL's offscreen driver, Mesa's software GL) in a process
// of its own from a saved game past the tutorial. Each process opens the room before it, swipes
// over the floor into the room and times the frames of that entry, then measures the room's steady
// frames. Prints per room: draw calls a frame, the frame area painted over the screen's area,
// texture memory (GL) and decoded pictures kept in memory, RSS, our CPU per frame (the main
// thread's: the game, the engine and the GL calls) and the slowest frame of the entry, in wall
// time (with the software GL's drawing, which a loaded machine stretches) and in main-thread CPU. Last, one
// more process draws many frames in one room and prints its peak RSS.
//
//   build/bench/bench_room_frames [--size WxH] [--long-frames N]
//
// With --screenshots DIR it only saves a screenshot of each room opened straight from the saved
// game, on a fixed clock, so that the pet's random choices are the same in every run: pictures to
// compare pixel by pixel before and after a change to drawing.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Clock.h"
#include "engine/director/Director.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "platform/desktop/DesktopProgram.h"
#include "platform/desktop/Script.h"

namespace {

namespace fs = std::filesystem;

struct Room {
    const char* name;
    int tag;           // the room layer's tag
    int lastLocation;  // the saved game's "LAST_LOCATION" of the room the swipe starts from
    int roomLocation;  // and of the room itself
};

// Swiping right over the floor goes round the ring: living room, bedroom, bathroom, kitchen.
constexpr Room kRooms[] = {
    {"bedroom", 101, 1, 2}, {"bathroom", 100, 2, 3}, {"kitchen", 102, 3, 4}, {"living room", 103, 4, 1}};
constexpr int kSettleFrames = 60;
constexpr int kEntryFrames = 30;
constexpr int kMeasuredFrames = 90;

void writeSavedGame(const fs::path& file, int lastLocation, std::int64_t now = std::time(nullptr)) {
    std::ofstream(file) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                        << "<key>tutorialCompleted</key><true/>\n"
                        << "<key>levelUpAfterTutorialShown</key><true/>\n"
                        << "<key>LAST_LOCATION</key><integer>" << lastLocation << "</integer>\n"
                        << "<key>SETTING_KEY_LEVEL</key><integer>1</integer>\n"
                        << "<key>SETTING_KEY_LAST_LEVEL</key><integer>1</integer>\n"
                        << "<key>SETTINGS_KEY_LAST_TIME_DAILY_REWARD_GIVEN</key><integer>" << now
                        << "</integer>\n"
                        << "<key>UPDATER_SERVICE_LAST_UPDATE_TIME</key><integer>" << now << "</integer>\n"
                        << "<key>ENERGY_INDICATOR_DOUBLE</key><real>80</real>\n"
                        << "<key>FUN_INDICATOR_DOUBLE</key><real>80</real>\n"
                        << "<key>SATIETY_INDICATOR_DOUBLE</key><real>80</real>\n"
                        << "<key>HEALTH_INDICATOR_DOUBLE</key><real>80</real>\n"
                        << "</dict>\n</plist>\n";
}

// Kilobytes of a line of /proc/self/status ("VmRSS", "VmHWM").
long statusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::string(field).size() + 1);
    }
    return 0;
}

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool holdsTag(const engine::Node* node, int tag) {
    if (node->tag() == tag) return true;
    return std::any_of(node->children().begin(), node->children().end(),
                       [tag](const engine::Node* child) { return holdsTag(child, tag); });
}

// The program's frames, each timed: the slowest since the last reset is kept.
class TimedProgram : public desktop::ScriptHost {
public:
    explicit TimedProgram(desktop::DesktopProgram& program) : program_(program) {}
    void stepFrame() override {
        const double start = wallSeconds(), cpuStart = threadCpuSeconds();
        program_.stepFrame();
        slowestMilliseconds = std::max(slowestMilliseconds, (wallSeconds() - start) * 1000);
        slowestCpuMilliseconds = std::max(slowestCpuMilliseconds, (threadCpuSeconds() - cpuStart) * 1000);
    }
    void enterBackground() override { program_.enterBackground(); }
    void enterForeground() override { program_.enterForeground(); }
    bool saveScreenshot(const std::string& path) override { return program_.saveScreenshot(path); }
    double slowestMilliseconds = 0;
    double slowestCpuMilliseconds = 0;  // of the main thread

private:
    desktop::DesktopProgram& program_;
};

struct Figures {
    double drawCalls = 0;
    double coveredScreens = 0;
    double cpuMilliseconds = 0;
    double slowestEntryMilliseconds = 0;
    double slowestEntryCpuMilliseconds = 0;
};

desktop::Options optionsFor(const fs::path& folder, int width, int height) {
    desktop::Options options;
    options.headless = true;
    options.width = width;
    options.height = height;
    options.dataDir = folder.string();
    options.language = "en";
    return options;
}

// Runs in a child process: one room's figures on one line, or 1 on failure.
int measureRoom(const Room& room, int width, int height) {
    const fs::path folder = fs::temp_directory_path() / ("tobble-room-bench-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    writeSavedGame(folder / "settings.plist", room.lastLocation);
    int status = 1;
    {
        desktop::DesktopProgram program(optionsFor(folder, width, height));
        if (program.start()) {
            engine::Director& director = engine::Director::shared();
            TimedProgram timed(program);
            for (int i = 0; i < kSettleFrames; ++i) timed.stepFrame();
            timed.slowestMilliseconds = timed.slowestCpuMilliseconds = 0;
            // A quick swipe to the right over the floor, away from the pet.
            desktop::ScriptPlayer player(timed, director);
            desktop::ScriptCommand swipe;
            swipe.kind = desktop::ScriptCommand::Kind::Drag;
            swipe.point = {170, 120};
            swipe.to = {370, 120};
            swipe.seconds = 0.1f;
            Figures figures;
            player.play({swipe});
            for (int i = 0; i < kEntryFrames; ++i) timed.stepFrame();
            figures.slowestEntryMilliseconds = timed.slowestMilliseconds;
            figures.slowestEntryCpuMilliseconds = timed.slowestCpuMilliseconds;
            for (int i = 0; i < kSettleFrames; ++i) program.stepFrame();
            engine::Renderer* renderer = director.renderer();
            renderer->setMeasuresCoverage(true);
            const double cpuStart = threadCpuSeconds();
            for (int i = 0; i < kMeasuredFrames; ++i) {
                program.stepFrame();
                figures.drawCalls += renderer->stats().drawCalls;
                figures.coveredScreens += renderer->stats().coveredPixels / (width * height);
            }
            figures.cpuMilliseconds = (threadCpuSeconds() - cpuStart) * 1000 / kMeasuredFrames;
            const bool arrived = director.runningScene() && holdsTag(director.runningScene(), room.tag);
            std::printf("%-12s %6.1f %8.2f %9.1f %9.1f %7.1f %8.2f %9.1f %9.1f%s\n", room.name,
                        figures.drawCalls / kMeasuredFrames, figures.coveredScreens / kMeasuredFrames,
                        engine::Texture2D::uploadedBytes() / 1e6, engine::Image::liveBytes() / 1e6,
                        statusKilobytes("VmRSS") / 1e3, figures.cpuMilliseconds,
                        figures.slowestEntryMilliseconds, figures.slowestEntryCpuMilliseconds,
                        arrived ? "" : "  (the swipe did not arrive)");
            std::fflush(stdout);
            status = arrived ? 0 : 1;
            program.close();
        }
    }
    fs::remove_all(folder);
    return status;
}

// Runs in a child process: draws `frames` frames in the living room and prints the peak RSS.
int measureLongRun(long frames, int width, int height) {
    const fs::path folder = fs::temp_directory_path() / ("tobble-room-bench-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    writeSavedGame(folder / "settings.plist", 1);
    int status = 1;
    {
        desktop::DesktopProgram program(optionsFor(folder, width, height));
        if (program.start()) {
            for (int i = 0; i < kSettleFrames; ++i) program.stepFrame();
            const long startRss = statusKilobytes("VmRSS");
            for (long i = 0; i < frames; ++i) program.stepFrame();
            std::printf(
                "%ld frames in the living room: RSS %.1f MB after start-up, %.1f MB at the end, "
                "peak %.1f MB\n",
                frames, startRss / 1e3, statusKilobytes("VmRSS") / 1e3, statusKilobytes("VmHWM") / 1e3);
            std::fflush(stdout);
            status = 0;
            program.close();
        }
    }
    fs::remove_all(folder);
    return status;
}

// Runs in a child process: the room opened from the saved game, on a fixed clock, after a second.
int saveScreenshot(const Room& room, int width, int height, const fs::path& file) {
    const fs::path folder = fs::temp_directory_path() / ("tobble-room-bench-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    constexpr std::int64_t kFixedTime = 1800000000;
    engine::Clock::fix(kFixedTime);
    writeSavedGame(folder / "settings.plist", room.roomLocation, kFixedTime);
    bool saved = false;
    {
        desktop::DesktopProgram program(optionsFor(folder, width, height));
        if (program.start()) {
            for (int i = 0; i < kSettleFrames; ++i) program.stepFrame();
            saved = program.saveScreenshot(file.string());
            program.close();
        }
    }
    fs::remove_all(folder);
    return saved ? 0 : 1;
}

template <typename Work>
bool inChild(Work work) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) std::_Exit(work());
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    int width = 540, height = 960;
    long longFrames = 10000;
    std::string screenshots;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--size" && std::sscanf(argv[i + 1], "%dx%d", &width, &height) == 2) continue;
        if (flag == "--screenshots") {
            screenshots = argv[i + 1];
            continue;
        }
        if (flag == "--long-frames") {
            longFrames = std::atol(argv[i + 1]);
            continue;
        }
        std::fprintf(stderr, "usage: %s [--size WxH] [--long-frames N] [--screenshots DIR]\n", argv[0]);
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (!screenshots.empty()) {
        bool ok = true;
        for (const Room& room : kRooms) {
            std::string name = room.name;
            std::replace(name.begin(), name.end(), ' ', '-');
            const fs::path file = fs::path(screenshots) / (name + "-" + std::to_string(width) + "x" +
                                                           std::to_string(height) + ".png");
            ok = inChild([&] { return saveScreenshot(room, width, height, file); }) && ok;
        }
        return ok ? 0 : 1;
    }
    std::printf("rooms at %dx%d\n", width, height);
    std::printf("%-12s %6s %8s %9s %9s %7s %8s %9s %9s\n", "room", "calls", "covered", "GL MB", "kept MB",
                "RSS MB", "CPU ms", "entry ms", "entry CPU");
    bool ok = true;
    for (const Room& room : kRooms) ok = inChild([&] { return measureRoom(room, width, height); }) && ok;
    if (longFrames > 0) ok = inChild([&] { return measureLongRun(longFrames, width, height); }) && ok;
    return ok ? 0 : 1;
}
