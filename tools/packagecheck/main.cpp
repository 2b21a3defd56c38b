// tobble_packagecheck --package DIR [--patterns FILE] [--code DIR]...
// Prints every package path that the code or the package's data name but the package lacks
// (and fails when there is one), then, for information, the package files nothing names.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "tools/packagecheck/PackageCheck.h"

// Returns 0 when the check passes, 1 when paths are missing or data files have problems, and 2
// when the arguments are wrong or the patterns file cannot be read or parsed.
int main(int argc, char** argv) {
    std::string packageDir, patternsFile;
    std::vector<std::string> codeDirs;
    // Options come in pairs of name and value. A last option without a value is left unread here
    // and caught by the parity test below.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--package") == 0) {
            packageDir = argv[i + 1];
        } else if (std::strcmp(argv[i], "--patterns") == 0) {
            patternsFile = argv[i + 1];
        } else if (std::strcmp(argv[i], "--code") == 0) {
            codeDirs.push_back(argv[i + 1]);
        } else {
            // An unknown option clears the folder so that the usage message follows, even if
            // --package came earlier.
            packageDir.clear();
            break;
        }
    }
    // The program name plus whole pairs makes argc odd: "--package DIR" gives 3, while "--package
    // DIR --code" gives 4 and is refused.
    if (packageDir.empty() || argc % 2 == 0) {
        std::fprintf(stderr, "usage: %s --package DIR [--patterns FILE] [--code DIR]...\n", argv[0]);
        return 2;
    }
    packagecheck::Patterns patterns;
    if (!patternsFile.empty()) {
        std::ifstream in(patternsFile);
        if (!in) {
            std::fprintf(stderr, "package check: cannot read %s\n", patternsFile.c_str());
            return 2;
        }
        std::ostringstream text;
        text << in.rdbuf();
        auto parsed = packagecheck::parsePatterns(text.str(), patternsFile);
        if (!parsed) return 2;
        // Without --patterns both lists stay empty and the check still runs.
        patterns = std::move(*parsed);
    }
    const packagecheck::CheckReport report = packagecheck::checkPackage(packageDir, codeDirs, patterns);
    // Unused files and warnings are only printed; passed() looks at missing paths and problems
    // alone.
    for (const std::string& file : report.unused) std::printf("package check: unused %s\n", file.c_str());
    for (const std::string& warning : report.warnings)
        std::printf("package check: warning: %s\n", warning.c_str());
    for (const std::string& problem : report.problems)
        std::printf("package check: problem: %s\n", problem.c_str());
    for (const auto& named : report.missing) {
        std::printf("package check: MISSING %s (named in %s)\n", named.path.c_str(), named.where.c_str());
    }
    std::printf("package check: %zu paths named, %zu missing, %zu files unused, %zu problems\n", report.named,
                report.missing.size(), report.unused.size(), report.problems.size());
    return report.passed() ? 0 : 1;
}
