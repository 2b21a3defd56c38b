// Every kind of screen of the game, each run headless (SDL's offscreen driver, Mesa's software GL)
// in a process of its own from a saved game past the tutorial: the four rooms (entered by a swipe
// over the floor from the room before), the shop's main screen, a food list while it is flicked,
// the wardrobe, a room shop, the menu, the mini-game menu, each mini-game while played and the
// eggs. Each process enters the screen, measures its steady frames, leaves it and enters it again.
// Prints per screen: draw calls a frame, the frame area painted over the screen's area, texture
// memory (GL) and decoded pictures kept in memory, our CPU per frame (the main thread's: the game,
// the engine and the GL calls), the slowest frame of the first and of the second entry (wall time,
// with the software GL's drawing, which a loaded machine stretches) and the megabytes uploaded into
// GL by each entry, then the files written and their syncs on the first entry and on leaving.
// Then the time from the program's start to its first frame (median of a few starts), and the peak
// RSS of a long run in one room. With TOBBLE_SCREENSHOT_DIR set, each screen as it was measured is
// saved there, to see that the benchmark measured what it names.
//
//   build/bench/bench_screen_frames [--size WxH] [--long-frames N] [--only SCREEN|start]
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
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/data/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "game/app/LayerNavigationController.h"
#include "game/minigames/CommonLayer.h"
#include "game/minigames/MainmenuLayer.h"
#include "game/minigames/MiniGameCatalogue.h"
#include "game/minigames/Sapper.h"
#include "platform/desktop/DesktopProgram.h"
#include "platform/desktop/Script.h"

namespace {

namespace fs = std::filesystem;
using desktop::ScriptCommand;
using layer::LayerType;

constexpr int kSettleFrames = 60;
constexpr int kEntryFrames = 30;
constexpr int kMeasuredFrames = 90;
constexpr int kStarts = 5;
constexpr long kSeed = 29;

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

ScriptCommand command(ScriptCommand::Kind kind, engine::Vec2 point = {}, engine::Vec2 to = {},
                      float seconds = 0) {
    ScriptCommand made;
    made.kind = kind;
    made.point = point;
    made.to = to;
    made.seconds = seconds;
    return made;
}

engine::Vec2 worldPointOf(const engine::Node* node) {
    return node->parent() ? node->parent()->convertToWorldSpace(node->position()) : node->position();
}

// A tap on a point of the design, which a script gives in points of the 540 x 960 screen.
ScriptCommand tapOn(engine::Vec2 designPoint) {
    const engine::Director& director = engine::Director::shared();
    return command(ScriptCommand::Kind::Tap, desktop::ScriptPlayer::surfaceToScreenPoint(
                                                 director.designToSurface(designPoint), director));
}

// The program's frames, each timed from the end of the one before, so that what the input did
// between them (a tap that builds a screen) counts with the frame it delays: the slowest since the
// last restart is kept, and while measuring the renderer's figures and the main thread's CPU are
// summed.
class TimedProgram : public desktop::ScriptHost {
public:
    explicit TimedProgram(desktop::DesktopProgram& program) : program_(program) { restart(); }
    void restart() {
        slowestMilliseconds = slowestCpuMilliseconds = 0;
        lastWall_ = wallSeconds();
        lastCpu_ = threadCpuSeconds();
    }
    void stepFrame() override {
        program_.stepFrame();
        const double wall = wallSeconds(), cpu = threadCpuSeconds();
        slowestMilliseconds = std::max(slowestMilliseconds, (wall - lastWall_) * 1000);
        slowestCpuMilliseconds = std::max(slowestCpuMilliseconds, (cpu - lastCpu_) * 1000);
        if (measuring) {
            const engine::Renderer* renderer = engine::Director::shared().renderer();
            ++frames;
            cpuSeconds += cpu - lastCpu_;
            drawCalls += renderer->stats().drawCalls;
            coveredPixels += renderer->stats().coveredPixels;
        }
        if (paced) {
            // A phone's frames come at the game's rate: the time left of the frame is given to the
            // threads that decode pictures, as a phone would give it.
            std::this_thread::sleep_for(
                std::chrono::duration<double>(lastWall_ + desktop::ScriptPlayer::kFrameSeconds - wall));
            lastWall_ = wallSeconds();
        } else {
            lastWall_ = wall;
        }
        lastCpu_ = threadCpuSeconds();
    }
    void enterBackground() override { program_.enterBackground(); }
    void enterForeground() override { program_.enterForeground(); }
    bool saveScreenshot(const std::string& path) override { return program_.saveScreenshot(path); }

    double slowestMilliseconds = 0;
    double slowestCpuMilliseconds = 0;  // of the main thread
    bool measuring = false;
    // Frames spaced as the game's frame rate spaces them; the waits count with no frame.
    bool paced = false;
    int frames = 0;
    double cpuSeconds = 0, drawCalls = 0, coveredPixels = 0;

private:
    desktop::DesktopProgram& program_;
    double lastWall_ = 0, lastCpu_ = 0;
};

// One run of the game with its player and the screen the benchmark shows.
struct Run {
    TimedProgram& timed;
    desktop::ScriptPlayer& player;
    LayerType shown;
    const engine::Scene* left = nullptr;  // the scene the last open() replaced

    void frames(int count) {
        for (int i = 0; i < count; ++i) timed.stepFrame();
    }
    void play(const ScriptCommand& made) { player.play(made); }
    // As a screen's button does: the shown screen goes on the back stack, the target comes in.
    void open(LayerType target) {
        engine::Scene* scene = engine::Director::shared().runningScene();
        left = scene;
        layer::LayerNavigationController::sharedController()->pushLayer(shown);
        layer::LayerNavigationController::doTransitionToLayer(scene->children().front(), target, true);
        shown = target;
    }
    void back() { play(command(ScriptCommand::Kind::Back)); }
};

// A kind of screen: how a player gets there from the saved game's room, what the player does
// while it is measured, how the player leaves it, and whether it is there.
struct ScreenKind {
    std::string name;
    int startLocation;  // the saved game's "LAST_LOCATION"
    std::function<void(Run&)> enter;
    std::function<void(Run&)> leave;
    std::function<void(Run&, int frame)> meanwhile;  // each measured frame
    std::function<bool(const Run&)> arrived;
    std::function<void(Run&)> prepare = {};  // before the first entry, untimed
};

bool holdsTag(const engine::Node* node, int tag) {
    if (node->tag() == tag) return true;
    return std::any_of(node->children().begin(), node->children().end(),
                       [tag](const engine::Node* child) { return holdsTag(child, tag); });
}

bool showsTag(int tag) {
    const engine::Scene* scene = engine::Director::shared().runningScene();
    return scene && holdsTag(scene, tag);
}

ScreenKind room(const char* name, int tag, int fromLocation) {
    // A quick swipe over the floor, away from the pet: right goes round the ring (living room,
    // bedroom, bathroom, kitchen), left comes back.
    auto swipe = [](float from, float to) {
        return [from, to](Run& run) {
            run.play(command(ScriptCommand::Kind::Drag, {from, 120}, {to, 120}, 0.1f));
        };
    };
    return {name,
            fromLocation,
            swipe(170, 370),
            swipe(370, 170),
            {},
            [tag](const Run&) { return showsTag(tag); }};
}

ScreenKind screen(const char* name, LayerType type, std::function<void(Run&, int)> meanwhile = {}) {
    return {name,
            1,
            [type](Run& run) { run.open(type); },
            [](Run& run) { run.back(); },
            std::move(meanwhile),
            [](const Run& run) { return engine::Director::shared().runningScene() != run.left; }};
}

// The menu's entry of a game, tapped, and the head-up display's play button.
ScreenKind miniGame(const std::string& title) {
    auto enter = [title](Run& run) {
        MainmenuLayer* menu = MainmenuLayer::shared();
        for (const auto& entry : menu->gameIcons()) {
            if (entry->title() != title || !entry->GetMount()) continue;
            run.play(tapOn(worldPointOf(entry->GetMount())));
            run.frames(15);
            run.play(tapOn(worldPointOf(CommonLayer::SharedLayer()->playButton.get())));
        }
    };
    auto leave = [](Run& run) {
        // Back pauses the game; the panel's back button returns to the menu.
        run.back();
        run.frames(5);
        run.play(tapOn(worldPointOf(CommonLayer::SharedLayer()->backButton.get())));
    };
    // Taps over the board, spread so that most land on something.
    auto playing = [](Run& run, int frame) {
        if (frame % 6 != 0) return;
        const engine::Size size = engine::Director::shared().visibleSize();
        const engine::Vec2 origin = engine::Director::shared().visibleOrigin();
        const float x = size.width * (0.2f + 0.6f * static_cast<float>((frame * 37) % 100) / 100);
        const float y = size.height * (0.25f + 0.5f * static_cast<float>((frame * 61) % 100) / 100);
        run.play(tapOn({origin.x + x, origin.y + y}));
    };
    auto arrived = [](const Run&) {
        return MainmenuLayer::exists() && MainmenuLayer::shared()->currentGame() &&
               MainmenuLayer::shared()->currentGame()->isVisible();
    };
    // From the television's menu.
    auto openMenu = [](Run& run) {
        run.open(LayerType::MINI_GAME);
        run.frames(kSettleFrames);
    };
    return {title, 1, enter, leave, playing, arrived, openMenu};
}

// Minesweeper dug as a player who never hits a mine would, never the last safe cell, so that the
// board stays in play through the measured frames whatever its size.
ScreenKind minesweeper() {
    ScreenKind kind = miniGame("Minesweeper");
    kind.meanwhile = [](Run& run, int frame) {
        auto* game = dynamic_cast<Sapper*>(MainmenuLayer::shared()->currentGame());
        if (frame % 6 != 0 || !game || !game->grass()) return;
        const int side = game->boardSide(), cells = side * side;
        std::vector<int> closed;
        for (int cell = 0; cell < cells; ++cell) {
            const int row = cell / side, column = cell % side;
            if (!game->isOpen(row, column) && !game->hasMine(row, column) && !game->hasFlag(row, column))
                closed.push_back(cell);
        }
        if (closed.size() < 2) return;
        const int cell = closed[static_cast<std::size_t>(frame * 37) % closed.size()];
        run.play(tapOn(game->screenPointOf(cell / side, cell % side)));
    };
    return kind;
}

std::vector<ScreenKind> screenKinds() {
    // A food list flicked up and down, in turns, through the measured frames.
    auto flicked = [](Run& run, int frame) {
        if (frame % 10 != 0) return;
        const bool up = frame % 20 == 0;
        run.play(command(ScriptCommand::Kind::Drag, {270, up ? 300.0f : 650.0f}, {270, up ? 650.0f : 300.0f},
                         0.1f));
    };
    std::vector<ScreenKind> kinds = {
        room("bedroom", 101, 1),
        room("bathroom", 100, 2),
        room("kitchen", 102, 3),
        room("living room", 103, 4),
        screen("shop", LayerType::SHOP_MAIN),
        screen("food list", LayerType::SHOP_FRUITS_LIST, flicked),
        screen("wardrobe", LayerType::SHOP_WEARABLE),
        screen("room shop", LayerType::SHOP_INTERIOR_LIVING_ROOM),
        screen("menu", LayerType::MENU),
        screen("game menu", LayerType::MINI_GAME),
        screen("eggs", LayerType::EGGS),
    };
    for (const char* title : MiniGameCatalogue::TITLES)
        kinds.push_back(std::string(title) == "Minesweeper" ? minesweeper() : miniGame(title));
    return kinds;
}

desktop::Options optionsFor(const fs::path& folder, int width, int height) {
    desktop::Options options;
    options.headless = true;
    options.width = width;
    options.height = height;
    options.dataDir = folder.string();
    options.language = "en";
    // The same boards and deals in every run, so that the figures of a game played repeat.
    options.seeded = true;
    options.seed = kSeed;
    return options;
}

// A saved game in a folder of its own, gone with it.
class GameFolder {
public:
    explicit GameFolder(int lastLocation, std::int64_t now = std::time(nullptr))
        : path_(fs::temp_directory_path() / ("tobble-screen-bench-" + std::to_string(getpid()))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
        writeSavedGame(path_ / "settings.plist", lastLocation, now);
    }
    ~GameFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

struct Entry {
    double slowestMilliseconds = 0;
    double slowestCpuMilliseconds = 0;
    double uploadedMegabytes = 0;
};

// Enters the screen and lets its entry's frames run: the slowest of them and what they uploaded.
Entry timeEntry(const ScreenKind& kind, Run& run) {
    const std::size_t uploaded = engine::Texture2D::bytesUploadedSoFar();
    run.timed.restart();
    run.timed.paced = true;
    kind.enter(run);
    run.frames(kEntryFrames);
    run.timed.paced = false;
    return {run.timed.slowestMilliseconds, run.timed.slowestCpuMilliseconds,
            (engine::Texture2D::bytesUploadedSoFar() - uploaded) / 1e6};
}

std::string writesSince(const engine::FileUtils::WriteTally& before) {
    const engine::FileUtils::WriteTally& now = engine::FileUtils::shared().writeTally();
    char text[64];
    std::snprintf(text, sizeof text, "%ld/%ld/%.0fk", now.files - before.files, now.syncs - before.syncs,
                  (now.bytes - before.bytes) / 1e3);
    return text;
}

// Runs in a child process: one screen's figures on one line, or 1 on failure.
int measureScreen(const ScreenKind& kind, int width, int height) {
    GameFolder folder(kind.startLocation);
    desktop::DesktopProgram program(optionsFor(folder.path(), width, height));
    if (!program.start()) return 1;
    engine::Director& director = engine::Director::shared();
    engine::FileUtils& files = engine::FileUtils::shared();
    TimedProgram timed(program);
    desktop::ScriptPlayer player(timed, director);
    Run run{timed, player, LayerType::LIVING_ROOM};
    run.frames(kSettleFrames);
    if (kind.prepare) kind.prepare(run);

    engine::FileUtils::WriteTally before = files.writeTally();
    const Entry first = timeEntry(kind, run);
    const std::string enteringWrites = writesSince(before);
    run.frames(kSettleFrames);
    const bool arrived = kind.arrived(run);
    if (const char* shots = std::getenv("TOBBLE_SCREENSHOT_DIR")) {
        program.saveScreenshot((fs::path(shots) / ("bench-" + kind.name + ".png")).string());
    }

    director.renderer()->setMeasuresCoverage(true);
    timed.restart();
    timed.measuring = true;
    for (int frame = 0; frame < kMeasuredFrames; ++frame) {
        if (kind.meanwhile) kind.meanwhile(run, frame);
        timed.stepFrame();
    }
    timed.measuring = false;
    const double textureMegabytes = engine::Texture2D::uploadedBytes() / 1e6;
    const double keptMegabytes = engine::Image::liveBytes() / 1e6;

    before = files.writeTally();
    kind.leave(run);
    run.frames(kEntryFrames);
    const std::string leavingWrites = writesSince(before);
    run.frames(kSettleFrames);
    const Entry second = timeEntry(kind, run);

    std::printf("%-13s %6.1f %7.2f %6.1f %5.1f %6.2f %7.1f %6.1f %6.1f %7.1f %6.1f %6.1f %9s %9s%s\n",
                kind.name.c_str(), timed.drawCalls / timed.frames,
                timed.coveredPixels / timed.frames / (width * height), textureMegabytes, keptMegabytes,
                timed.cpuSeconds * 1000 / timed.frames, first.slowestMilliseconds,
                first.slowestCpuMilliseconds, first.uploadedMegabytes, second.slowestMilliseconds,
                second.slowestCpuMilliseconds, second.uploadedMegabytes, enteringWrites.c_str(),
                leavingWrites.c_str(), arrived ? "" : "  (did not arrive)");
    std::fflush(stdout);
    program.close();
    return arrived ? 0 : 1;
}

// Runs in a child process: the wall time from making the program to the end of its first frame.
int measureStart(const fs::path& folder, int width, int height) {
    const double start = wallSeconds();
    const double cpuStart = threadCpuSeconds();
    desktop::DesktopProgram program(optionsFor(folder, width, height));
    if (!program.start()) return 1;
    program.stepFrame();
    const engine::FileUtils::WriteTally& writes = engine::FileUtils::shared().writeTally();
    std::printf("%.1f %.1f %ld %ld\n", (wallSeconds() - start) * 1000, (threadCpuSeconds() - cpuStart) * 1000,
                writes.files, writes.syncs);
    std::fflush(stdout);
    program.close();
    return 0;
}

// Runs in a child process: draws `frames` frames in the living room and prints the peak RSS.
int measureLongRun(long frames, int width, int height) {
    GameFolder folder(1);
    desktop::DesktopProgram program(optionsFor(folder.path(), width, height));
    if (!program.start()) return 1;
    for (int i = 0; i < kSettleFrames; ++i) program.stepFrame();
    const long startRss = statusKilobytes("VmRSS");
    for (long i = 0; i < frames; ++i) program.stepFrame();
    std::printf(
        "%ld frames in the living room: RSS %.1f MB after start-up, %.1f MB at the end, peak %.1f MB\n",
        frames, startRss / 1e3, statusKilobytes("VmRSS") / 1e3, statusKilobytes("VmHWM") / 1e3);
    std::fflush(stdout);
    program.close();
    return 0;
}

// Runs in a child process: the room opened from the saved game, on a fixed clock, after two seconds.
int saveScreenshot(int location, int width, int height, const fs::path& file) {
    constexpr std::int64_t kFixedTime = 1800000000;
    engine::Clock::fix(kFixedTime);
    GameFolder folder(location, kFixedTime);
    desktop::DesktopProgram program(optionsFor(folder.path(), width, height));
    if (!program.start()) return 1;
    for (int i = 0; i < kSettleFrames; ++i) program.stepFrame();
    const bool saved = program.saveScreenshot(file.string());
    program.close();
    return saved ? 0 : 1;
}

// The work's exit status; its output, when `output` is given, instead of showing it.
template <typename Work>
bool inChild(Work work, std::string* output = nullptr) {
    std::fflush(stdout);
    int pipeEnds[2] = {-1, -1};
    if (output && pipe(pipeEnds) != 0) return false;
    const pid_t child = fork();
    if (child == 0) {
        if (output) dup2(pipeEnds[1], STDOUT_FILENO);
        std::_Exit(work());
    }
    if (output) {
        close(pipeEnds[1]);
        char buffer[256];
        for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output->append(buffer, got);
        close(pipeEnds[0]);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The starts of a player who has played before: the first start, which makes the saved files, is
// not counted.
bool reportStart(int width, int height) {
    GameFolder folder(1);
    std::vector<double> walls, cpus;
    long files = 0, syncs = 0;
    for (int i = 0; i <= kStarts; ++i) {
        std::string output;
        if (!inChild([&] { return measureStart(folder.path(), width, height); }, &output)) return false;
        if (i == 0) continue;
        double wall = 0, cpu = 0;
        // The last line: the game's own log lines may come first.
        const char* last = output.c_str() + output.find_last_of('\n', output.size() - 2) + 1;
        if (std::sscanf(last, "%lf %lf %ld %ld", &wall, &cpu, &files, &syncs) != 4) return false;
        walls.push_back(wall);
        cpus.push_back(cpu);
    }
    std::sort(walls.begin(), walls.end());
    std::sort(cpus.begin(), cpus.end());
    std::printf(
        "start to first frame at %dx%d: median %.0f ms (main-thread CPU %.0f ms) of %d starts "
        "after the first; the last wrote %ld files with %ld syncs\n",
        width, height, walls[kStarts / 2], cpus[kStarts / 2], kStarts, files, syncs);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int width = 540, height = 960;
    long longFrames = 10000;
    std::string screenshots, only;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--size" && std::sscanf(argv[i + 1], "%dx%d", &width, &height) == 2) continue;
        if (flag == "--screenshots") {
            screenshots = argv[i + 1];
            continue;
        }
        if (flag == "--only") {
            only = argv[i + 1];
            continue;
        }
        if (flag == "--long-frames") {
            longFrames = std::atol(argv[i + 1]);
            continue;
        }
        std::fprintf(stderr, "usage: %s [--size WxH] [--long-frames N] [--only NAME] [--screenshots DIR]\n",
                     argv[0]);
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (!screenshots.empty()) {
        struct Shot {
            const char* name;
            int location;
        };
        bool ok = true;
        for (const Shot& shot :
             {Shot{"bedroom", 2}, Shot{"bathroom", 3}, Shot{"kitchen", 4}, Shot{"living-room", 1}}) {
            const fs::path file =
                fs::path(screenshots) / (std::string(shot.name) + "-" + std::to_string(width) + "x" +
                                         std::to_string(height) + ".png");
            ok = inChild([&] { return saveScreenshot(shot.location, width, height, file); }) && ok;
        }
        return ok ? 0 : 1;
    }
    std::printf("screens at %dx%d (writes: files/syncs/bytes)\n", width, height);
    std::printf("%-13s %6s %7s %6s %5s %6s %7s %6s %6s %7s %6s %6s %9s %9s\n", "screen", "calls", "covered",
                "GL MB", "kept", "CPU ms", "1st ms", "CPU", "MB", "2nd ms", "CPU", "MB", "enter w",
                "leave w");
    bool ok = true;
    for (const ScreenKind& kind : screenKinds()) {
        if (!only.empty() && kind.name != only) continue;
        ok = inChild([&] { return measureScreen(kind, width, height); }) && ok;
    }
    if (only.empty() || only == "start") ok = reportStart(width, height) && ok;
    if (only.empty()) {
        if (longFrames > 0) ok = inChild([&] { return measureLongRun(longFrames, width, height); }) && ok;
    }
    return ok ? 0 : 1;
}
