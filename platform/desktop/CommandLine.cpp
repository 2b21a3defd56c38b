/*
 * Reads the program's arguments into an Options value or a single error message, and builds the
 * texts that --version and --help print. parseCommandLine goes through the arguments once and
 * stops at the first error, so later mistakes are not reported. Rules that tie several flags
 * together are checked only after the loop, which lets the flags come in any order. Number parsing
 * is strict: a value has to be a number from its first character to its last.
 */
#include "platform/desktop/CommandLine.h"

#include <charconv>
#include <string_view>

namespace desktop {
namespace {

// Both limits are also put into the error texts, which therefore follow when a limit is changed.
constexpr int kMostPixels = 8192;
constexpr long kMostFrames = 10'000'000;

template <typename Number>
bool parseWhole(std::string_view text, Number& value) {
    // from_chars skips no leading spaces and takes no plus sign, and it reports empty text and
    // overflow as errors. It may stop early, as at the "k" of "10k", so the end is compared as
    // well.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

bool parseSize(std::string_view text, int& width, int& height) {
    // The split is at the first small "x": "540x960" gives 540 and 960, while "540x960x2" fails
    // because "960x2" is not a whole number. A capital "X" does not count as a separator.
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    int w = 0, h = 0;
    if (!parseWhole(text.substr(0, x), w) || !parseWhole(text.substr(x + 1), h)) return false;
    if (w < 1 || h < 1 || w > kMostPixels || h > kMostPixels) return false;
    // The results are written only after both sides have passed, so a refused size leaves the
    // caller's width and height as they were.
    width = w;
    height = h;
    return true;
}

}  // namespace

ParsedOptions parseCommandLine(int argc, const char* const* argv) {
    ParsedOptions parsed;
    Options& options = parsed.options;
    // Either Fit value may be asked for, so the field alone cannot show whether --fit was used;
    // the default after the loop needs this flag.
    bool fitGiven = false;
    for (int i = 1; i < argc && parsed.ok(); ++i) {
        std::string_view flag = argv[i];
        // Both "--flag value" and "--flag=value".
        std::string_view inlineValue;
        bool hasInlineValue = false;
        // Only the first "=" splits, so a value may itself contain one: "--script=a=b" gives the
        // file "a=b". Short flags are not split, which makes "-h=1" an unknown option.
        if (const std::size_t equals = flag.find('=');
            flag.starts_with("--") && equals != std::string_view::npos) {
            inlineValue = flag.substr(equals + 1);
            flag = flag.substr(0, equals);
            hasInlineValue = true;
        }
        // Fetches the flag's value, the inline one first, otherwise the next argument. Taking the
        // next argument moves `i` on, so the loop does not read it again as a flag; it is taken
        // even when it begins with dashes. A missing or empty value sets the error and returns
        // false, so callers must not go on to parse it.
        auto value = [&](std::string_view& out) {
            if (hasInlineValue) {
                out = inlineValue;
            } else if (i + 1 < argc) {
                out = argv[++i];
            } else {
                parsed.error = std::string(flag) + " needs a value";
                return false;
            }
            if (out.empty()) parsed.error = std::string(flag) + " needs a value";
            return !out.empty();
        };
        // Declared inside the loop so that it is empty again for every flag; the check at the
        // loop's end depends on that.
        std::string_view text;
        // The flag's value as a whole number from 0 into `number`, with `given` set.
        auto wholeFromZero = [&](auto& number, bool& given, const char* wanted) {
            if (!value(text)) return;
            // 0 is a valid number here, so `given` is what records that the flag was used. It is
            // set only on success.
            if (parseWhole(text, number) && number >= 0) {
                given = true;
            } else {
                parsed.error = std::string(flag) + " wants " + wanted + ", not \"" + std::string(text) + "\"";
            }
        };
        if (flag == "--help" || flag == "-h") {
            options.help = true;
        } else if (flag == "--version") {
            options.version = true;
        } else if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--stand-in-panels") {
            options.standInPanels = true;
        } else if (flag == "--size") {
            // When value() fails it has already set its own message, and the && keeps this one
            // from replacing it.
            if (value(text) && !parseSize(text, options.width, options.height)) {
                parsed.error = "--size wants WIDTHxHEIGHT in pixels, each 1 to " +
                               std::to_string(kMostPixels) + ", not \"" + std::string(text) + "\"";
            }
        } else if (flag == "--frames") {
            // 0 is accepted and counts as given in the checks after the loop, where a negative
            // count stands for no --frames.
            if (value(text) &&
                (!parseWhole(text, options.frames) || options.frames < 0 || options.frames > kMostFrames)) {
                parsed.error = "--frames wants a whole number from 0 to " + std::to_string(kMostFrames) +
                               ", not \"" + std::string(text) + "\"";
            }
        } else if (flag == "--script") {
            if (value(text)) options.scriptPath = text;
        } else if (flag == "--screenshot") {
            if (value(text)) options.screenshotPath = text;
        } else if (flag == "--data-dir") {
            if (value(text)) options.dataDir = text;
        } else if (flag == "--package") {
            if (value(text)) options.packageDir = text;
        } else if (flag == "--lang") {
            if (value(text)) {
                if (text == "en" || text == "ru") {
                    options.language = text;
                } else {
                    parsed.error = "--lang wants en or ru, not \"" + std::string(text) + "\"";
                }
            }
        } else if (flag == "--fit") {
            if (value(text)) {
                if (text == "phone" || text == "window") {
                    options.fit = text == "phone" ? Fit::Phone : Fit::Window;
                    fitGiven = true;
                } else {
                    parsed.error = "--fit wants phone or window, not \"" + std::string(text) + "\"";
                }
            }
        } else if (flag == "--seed") {
            wholeFromZero(options.seed, options.seeded, "a whole number from 0");
        } else if (flag == "--clock") {
            wholeFromZero(options.clockStart, options.clocked, "whole seconds since 1970");
        } else {
            // The argument is quoted whole, including any "=value" part that was cut from `flag`.
            // No value was fetched on this path, so argv[i] is still the argument in question.
            parsed.error = "unknown option \"" + std::string(argv[i]) + "\"";
        }
        // A flag that takes a value has filled `text` by now or set an error. An inline value with
        // `text` still empty therefore belongs to a plain switch, as in "--headless=1", and is
        // refused instead of being silently ignored.
        if (hasInlineValue && parsed.ok() && text.empty()) {
            parsed.error = std::string(flag) + " takes no value";
        }
    }
    // This has to wait for the end of the loop, since --headless may come after other flags. An
    // explicit --fit wins in both modes.
    if (!fitGiven) options.fit = options.headless ? Fit::Phone : Fit::Window;
    // A request for help or the version skips the checks on combinations, so "--help --frames 5"
    // passes; a malformed or unknown flag still counts as an error.
    if (parsed.ok() && !options.help && !options.version) {
        // These three make sense only for a run without a window, so using any one of them without
        // --headless is an error.
        const bool headlessOnly =
            options.frames >= 0 || !options.scriptPath.empty() || !options.screenshotPath.empty();
        if (headlessOnly && !options.headless) {
            parsed.error = "--frames, --script and --screenshot work only with --headless";
        } else if (options.clocked && !options.headless) {
            parsed.error = "--clock works only with --headless";
        } else if (options.headless && options.frames < 0 && options.scriptPath.empty()) {
            // --screenshot alone does not set a length: "--headless --screenshot a.png" ends here,
            // while adding "--frames 0" passes.
            parsed.error = "--headless needs --frames N or --script FILE to know how long to run";
        }
    }
    return parsed;
}

std::string versionText(const std::string& programName) { return programName + " " + TOBBLE_VERSION + "\n"; }

// The text is one raw string, printed with its line breaks and spaces as they stand. It ends at
// the first closing bracket directly followed by a double quote, so that pair must not appear
// inside it. Sizes, defaults and accepted values are typed in by hand and have to be changed
// together with parseCommandLine.
std::string helpText(const std::string& programName) {
    return "Usage: " + programName + R"( [OPTIONS]

Runs Tobble, the virtual-pet game, in a 540x960 window: the mouse is one finger, Esc or
Backspace is the phone's back key, S (or a quick back-and-forth of the mouse with the button
held) shakes the phone, F11 toggles full screen and F12 saves a screenshot (tobble-TIME.png in
the current folder). A window wider than a phone shows the whole game at its full height with
a quiet border at the sides, and a portrait window turns to landscape for the games played
sideways (Basketball, Fruit Cutter, Minesweeper). The game is told the density of a phone
whose screen is the frame (its short side 2.6 inches wide, so 540x960 is about 208 dpi),
headless and windowed alike, so that what is measured in inches keeps a phone's proportions.
A window that loses the focus keeps playing; a minimised or hidden one, or one behind a locked
screen, is in the background.

Options:
  --headless          run with no window and no sound, each frame 1/30 s, as fast as possible
  --size WxH          frame size in pixels (default 540x960); with a window, its starting size
  --fit phone|window  how the game fills the frame: "phone" fills it all, cropping what a tall
                      phone crops; "window" (the default with a window) shows the whole game at
                      the frame's full height in a frame wider than a phone, with a quiet border
                      at the sides, and turns the sideways games upright on a landscape frame
  --frames N          headless: draw N frames (after the script, if there is one)
  --script FILE       headless: play the input script FILE first (see below)
  --screenshot FILE   headless: save the last frame as a PNG
  --data-dir DIR      keep the saved game in DIR (default $XDG_DATA_HOME/tobble or
                      ~/.local/share/tobble)
  --package DIR       read the game's files from DIR (default: $TOBBLE_PACKAGE, the installed
                      package under the program's prefix, or the "package" folder beside the
                      program or in one of its parent folders)
  --lang en|ru        the game's language (default: from LC_ALL, LC_MESSAGES or LANG)
  --stand-in-panels   show stand-ins where the phone shows an offer wall or a video
                      advertisement (a desktop game shows none: by default they are only logged)
  --seed N            start the game's random numbers (the mini-games' boards, the pet's
                      first choices) from N, so that a run can be played again the same way
  --clock SECONDS     headless: the game's clock starts at SECONDS since 1970 and runs with the
                      frames (30 to a second) instead of the system's, so that the pet's needs
                      age the same in every run
  --version           show the program's version
  --help              show this text

A headless run needs --frames or --script.

Script lines:
X and Y are design points of the 540x960 screen, from its bottom-left corner, on every screen,
fitted to the frame as the rooms are; "#" starts a comment, blank lines are skipped.
  tap X Y                    press and release a frame later
  tap-px X Y                 the same at pixel X Y of the picture (as a screenshot shows it,
                             from its top-left corner)
  drag X1 Y1 X2 Y2 SECONDS   press, move there over SECONDS, release
  down X Y [FINGER]          press finger FINGER (0 to 9, default 0)
  move X Y [FINGER]          move a pressed finger
  up X Y [FINGER]            release it
  wait SECONDS               let the game run (up to 3600 seconds)
  back                       the phone's back key
  shake                      shake the phone
  background                 hide the game as when switching to another app
  foreground                 bring it back
  screenshot FILE            draw a frame and save it as a PNG
Each touch, key and shake is followed by one frame. The whole script is checked before the
run starts; a bad line stops the program with "script FILE:LINE: problem".

Exit status: 0 done, 1 the game or a screenshot failed, 2 a wrong option or script line.
)";
}

}  // namespace desktop
