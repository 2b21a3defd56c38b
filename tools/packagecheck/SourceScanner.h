#pragma once

#include <string>
#include <vector>

namespace packagecheck {

// A path some file names, and where ("game/app/Foo.cpp:12", "package:shop/plist/Hats.plist").
struct NamedPath {
    std::string path;
    std::string where;
};

// Whether a text reads like a path into the package: only path characters (letters, digits,
// "_-.%() " and "/"), relative, no printf directive ("%d", "%s"), and either a known file
// extension or a folder separator.
bool looksLikePackagePath(const std::string& text);

// The string literals of a C++ source that look like package paths. Comments, character
// literals and preprocessor lines (#include) are skipped.
std::vector<NamedPath> scanCppSource(const std::string& source, const std::string& fileName);

}  // namespace packagecheck
