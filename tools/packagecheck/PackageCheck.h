#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/packagecheck/SourceScanner.h"

namespace packagecheck {

// The list kept beside the tool: paths the code builds at run time (which a scan cannot see)
// and literals that look like paths but are not package files.
//   require PATTERN   every expansion must exist, and counts as named
//   ignore GLOB       literals matching it are not package paths (fnmatch syntax)
// PATTERN may hold {1..25} (a range of whole numbers) and {a,b,c} (alternatives).
struct Patterns {
    std::vector<NamedPath> required;
    std::vector<std::string> ignored;
};

std::optional<Patterns> parsePatterns(const std::string& text, const std::string& origin);
std::vector<std::string> expandPattern(const std::string& pattern);

struct CheckReport {
    std::size_t named = 0;              // distinct paths named
    std::vector<NamedPath> missing;     // named, but not in the package
    std::vector<std::string> unused;    // in the package, named by nothing
    std::vector<std::string> problems;  // unreadable data files
    std::vector<std::string> warnings;  // characters of the texts that a font lacks
    bool passed() const { return missing.empty() && problems.empty(); }
};

// Resolves what the code under `codeDirs` and the package's own data files name against the
// package. A name with a folder must exist at that path (for data files, also from their own
// folder); a name without a folder is a file name that the code joins to a folder at run time,
// found when some package file has it; a name ending in "/" or without an extension is a prefix
// that some package path must start with.
CheckReport checkPackage(const std::string& packageDir, const std::vector<std::string>& codeDirs,
                         const Patterns& patterns);

}  // namespace packagecheck
