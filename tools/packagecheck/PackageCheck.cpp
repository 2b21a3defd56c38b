/*
 * Compares the files in a package folder with the names that code, data files and a pattern list
 * use, and reports missing names, unused files and fonts lacking characters. Package indexes the
 * folder once; scanCode and referencesOf supply names, and Resolver looks each one up, noting
 * which files were used. Unused files can be told only after the last name is resolved, so finish
 * comes after every resolve call.
 */
#include "tools/packagecheck/PackageCheck.h"

#include <fnmatch.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "tools/fontbake/CharacterSet.h"
#include "tools/packagecheck/DataReferences.h"

namespace packagecheck {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string baseName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

// Tells a name that code completes at run time from a full file name. "sounds/" and "ui/button_"
// are prefixes, "ui/button.png" is not; a dot in a folder, as in "ui.v2/button", does not count.
// The name must not be empty, because back() is called on it.
bool isPrefix(const std::string& name) {
    return name.back() == '/' || baseName(name).find('.') == std::string::npos;
}

// A snapshot of the package's regular files, taken in the constructor. Paths are relative to the
// root with forward slashes, the form in which names are looked up.
class Package {
public:
    explicit Package(const std::string& root) {
        std::error_code error;
        // The error-code forms are used so that an unreadable folder ends the walk instead of
        // throwing.
        for (auto it = fs::recursive_directory_iterator(root, error);
             !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
            if (!it->is_regular_file()) continue;
            const std::string relative = fs::relative(it->path(), root).generic_string();
            files_.insert(relative);
            byName_[baseName(relative)].push_back(relative);
        }
    }
    const std::set<std::string>& files() const { return files_; }
    bool has(const std::string& path) const { return files_.count(path) > 0; }
    const std::vector<std::string>* withName(const std::string& name) const {
        auto it = byName_.find(name);
        return it == byName_.end() ? nullptr : &it->second;
    }
    // In sorted order the paths starting with a prefix stand together, beginning at lower_bound,
    // so one comparison is enough. For "ui/b" with "ui/a.png" and "ui/button.png" it lands on the
    // second, which matches.
    bool hasPrefix(const std::string& prefix) const {
        auto it = files_.lower_bound(prefix);
        return it != files_.end() && it->compare(0, prefix.size(), prefix) == 0;
    }

private:
    std::set<std::string> files_;
    std::map<std::string, std::vector<std::string>> byName_;
};

// Looks up names and collects the outcome in the report. It holds references only, so the package,
// patterns and report must outlive it.
class Resolver {
public:
    Resolver(const Package& package, const Patterns& patterns, CheckReport& report)
        : package_(package), patterns_(patterns), report_(report) {}

    // `folder` is the naming data file's own folder ("" for code and for the root).
    void resolve(const NamedPath& named, const std::string& folder) {
        // Ignored names leave before being counted, so they appear neither in the total nor among
        // the missing.
        if (isIgnored(named.path)) return;
        distinct_.insert(named.path);
        // A prefix needs just one matching file and marks none as used, since it does not say
        // which files are meant.
        if (isPrefix(named.path)) {
            if (!package_.hasPrefix(named.path)) addMissing(named);
            return;
        }
        // A bare name may live in any folder, so each file with that name is marked used.
        if (named.path.find('/') == std::string::npos) {
            if (const auto* files = package_.withName(named.path)) {
                for (const std::string& file : *files) used_.insert(file);
                return;
            }
        }
        // The package root is tried before the naming file's folder: "a/b.png" named in
        // "ui/menu.plist" is looked for as "a/b.png", then as "ui/a/b.png".
        for (const std::string& candidate :
             {named.path, folder.empty() ? std::string() : folder + "/" + named.path}) {
            if (!candidate.empty() && package_.has(candidate)) {
                used_.insert(candidate);
                return;
            }
        }
        addMissing(named);
    }
    // Strict lookup for names whose folder is known: one exact path, with no ignore globs,
    // prefixes or search by bare name. The joined path is what gets counted and reported.
    void resolveInFolder(const NamedPath& named, const std::string& folder) {
        const std::string path = folder.empty() ? named.path : folder + "/" + named.path;
        distinct_.insert(path);
        if (package_.has(path)) {
            used_.insert(path);
        } else {
            addMissing({path, named.where});
        }
    }
    void finish() {
        report_.named = distinct_.size();
        for (const std::string& file : package_.files()) {
            if (!used_.count(file)) report_.unused.push_back(file);
        }
    }

private:
    bool isIgnored(const std::string& path) const {
        return std::any_of(patterns_.ignored.begin(), patterns_.ignored.end(), [&](const std::string& glob) {
            return fnmatch(glob.c_str(), path.c_str(), 0) == 0;
        });
    }
    void addMissing(const NamedPath& named) {
        // Each missing path is reported once, with the first place that named it. The order of the
        // resolve calls therefore decides which location is shown.
        if (missingPaths_.insert(named.path).second) report_.missing.push_back(named);
    }

    const Package& package_;
    const Patterns& patterns_;
    CheckReport& report_;
    std::set<std::string> distinct_, used_, missingPaths_;
};

void scanCode(const std::string& dir, Resolver& resolver) {
    std::error_code error;
    fs::path base = fs::absolute(dir).lexically_normal();
    // A trailing slash leaves an empty last component; without this step the root would be the
    // code folder itself and locations would lose its name.
    if (base.filename().empty()) base = base.parent_path();  // "game/" -> "game"
    const fs::path root = base.parent_path();                // locations read "game/app/Foo.cpp:12"
    std::vector<fs::path> sources;
    for (auto it = fs::recursive_directory_iterator(base, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        const std::string extension = it->path().extension().string();
        if (it->is_regular_file() && (extension == ".cpp" || extension == ".h" || extension == ".hpp")) {
            sources.push_back(it->path());
        }
    }
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(sources.begin(), sources.end());
    for (const fs::path& source : sources) {
        for (const NamedPath& named :
             scanCppSource(readFile(source), fs::relative(source, root).generic_string())) {
            resolver.resolve(named, "");
        }
    }
}

// Each font against the characters of the localisation files, when they exist.
void checkGlyphs(const std::string& packageDir, const Package& package, CheckReport& report) {
    std::vector<char32_t> needed;
    for (const std::string& file : package.files()) {
        if (file.rfind("localization/", 0) == 0 && file.ends_with(".plist")) {
            needed = fontbake::mergeCharacters(
                needed, fontbake::charactersOfText(readFile(fs::path(packageDir) / file)));
        }
    }
    // Without localisation texts there is nothing to compare the fonts with.
    if (needed.empty()) return;
    for (const std::string& file : package.files()) {
        if (!file.ends_with(".fnt")) continue;
        std::set<char32_t> present;
        std::istringstream lines(readFile(fs::path(packageDir) / file));
        std::string line;
        while (std::getline(lines, line)) {
            // The space after "char" keeps out the "chars count=" line. In "char id=65" the number
            // starts four characters after the match and is read as decimal.
            if (line.rfind("char ", 0) != 0) continue;
            const std::size_t id = line.find(" id=");
            if (id != std::string::npos)
                present.insert(static_cast<char32_t>(std::strtoul(line.c_str() + id + 4, nullptr, 10)));
        }
        std::string lacking;
        for (char32_t c : needed) {
            // Spaces, the no-break space and control characters are not expected in a font. The
            // rest are listed as text in a single warning per font.
            if (c != U'\u00A0' && c > U' ' && !present.count(c)) lacking += fontbake::encodeUtf8(c);
        }
        if (!lacking.empty()) report.warnings.push_back(file + " lacks characters of the texts: " + lacking);
    }
}

}  // namespace

// Expands the first brace group and calls itself for the text after it, then joins every choice
// with every tail. "{a,b}/{1..2}.png" gives a/1.png, a/2.png, b/1.png and b/2.png. Without a
// complete group the pattern comes back as it is, which ends the recursion.
std::vector<std::string> expandPattern(const std::string& pattern) {
    const std::size_t open = pattern.find('{');
    const std::size_t close = open == std::string::npos ? std::string::npos : pattern.find('}', open);
    if (close == std::string::npos) return {pattern};
    const std::string head = pattern.substr(0, open), body = pattern.substr(open + 1, close - open - 1);
    const std::vector<std::string> tails = expandPattern(pattern.substr(close + 1));
    std::vector<std::string> choices;
    // "{first..last}": whole numbers of up to four digits each.
    const std::size_t dots = body.find("..");
    // Four digits at most keeps stoi from overflowing and bounds the length of a range.
    const auto isNumber = [](const std::string& text) {
        return !text.empty() && text.size() <= 4 && text.find_first_not_of("0123456789") == std::string::npos;
    };
    const bool isRange =
        dots != std::string::npos && isNumber(body.substr(0, dots)) && isNumber(body.substr(dots + 2));
    if (isRange) {
        const int first = std::stoi(body.substr(0, dots)), last = std::stoi(body.substr(dots + 2));
        // Both ends are included, and numbers are written without leading zeros.
        for (int i = first; i <= last; ++i) choices.push_back(std::to_string(i));
    } else {
        // An empty choice before a comma is kept: "{,_hd}" gives both no suffix and "_hd".
        std::istringstream parts(body);
        std::string part;
        while (std::getline(parts, part, ',')) choices.push_back(part);
    }
    std::vector<std::string> out;
    for (const std::string& choice : choices) {
        for (const std::string& tail : tails) out.push_back(head + choice + tail);
    }
    return out;
}

// Reads one rule per line and gives up on the whole text at the first malformed one, so a mistyped
// rule cannot go unnoticed.
std::optional<Patterns> parsePatterns(const std::string& text, const std::string& origin) {
    Patterns patterns;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // The carriage return is trimmed as well, so files with Windows line endings read the
        // same.
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        const std::size_t last = line.find_last_not_of(" \t\r");
        line = line.substr(first, last - first + 1);
        const std::size_t space = line.find(' ');
        const std::string verb = line.substr(0, space);
        // The argument is the rest of the line and may contain spaces. Trailing blanks are already
        // cut, so something other than a space follows the verb.
        const std::string argument =
            space == std::string::npos ? "" : line.substr(line.find_first_not_of(' ', space));
        const bool balanced = std::count(argument.begin(), argument.end(), '{') ==
                              std::count(argument.begin(), argument.end(), '}');
        if ((verb != "require" && verb != "ignore") || argument.empty() || !balanced) {
            engine::logError("%s:%d: expected \"require PATTERN\" or \"ignore GLOB\"", origin.c_str(),
                             number);
            return std::nullopt;
        }
        if (verb == "require") {
            for (const std::string& path : expandPattern(argument)) {
                patterns.required.push_back({path, origin + ":" + std::to_string(number)});
            }
        } else {
            // Kept as a glob for fnmatch; unlike require patterns, it is not expanded.
            patterns.ignored.push_back(argument);
        }
    }
    return patterns;
}

// Folders that do not exist become problem lines. A missing package ends the check at once, while
// a missing code folder is skipped and the others are still scanned.
CheckReport checkPackage(const std::string& packageDir, const std::vector<std::string>& codeDirs,
                         const Patterns& patterns) {
    CheckReport report;
    if (!fs::is_directory(packageDir)) {
        report.problems.push_back("no package folder " + packageDir);
        return report;
    }
    const Package package(packageDir);
    Resolver resolver(package, patterns, report);
    // Code goes before data and required patterns, so a path missing from several of them is
    // reported at its place in the code.
    for (const std::string& dir : codeDirs) {
        if (!fs::is_directory(dir)) {
            report.problems.push_back("no code folder " + dir);
            continue;
        }
        scanCode(dir, resolver);
    }
    for (const std::string& file : package.files()) {
        const DataReferences refs =
            referencesOf(file, readFile(fs::path(packageDir) / file), report.problems);
        for (const NamedPath& named : refs.fromRoot) resolver.resolve(named, folderOf(file));
        for (const NamedPath& named : refs.fromFolder) resolver.resolveInFolder(named, folderOf(file));
    }
    // Required names are exact paths from the package root, and finding one also marks that file
    // as used.
    for (const NamedPath& named : patterns.required) resolver.resolveInFolder(named, "");
    resolver.finish();
    checkGlyphs(packageDir, package, report);
    return report;
}

}  // namespace packagecheck
