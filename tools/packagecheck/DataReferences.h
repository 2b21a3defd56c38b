#pragma once

#include <string>
#include <vector>

#include "tools/packagecheck/SourceScanner.h"

namespace packagecheck {

// What a package file names, by its kind (by extension): the <string> values of a property list
// and the string values of a JSON file that look like package paths, the page files of a bitmap
// font (relative to the font), the pictures of a puppet animation (relative to the animation).
// `relativePath` is the file's path inside the package; data that cannot be read is reported as
// a problem line in `problems` and yields nothing.
struct DataReferences {
    std::vector<NamedPath> fromRoot;    // package paths, or bare names found anywhere in it
    std::vector<NamedPath> fromFolder;  // relative to the file's own folder
};

DataReferences referencesOf(const std::string& relativePath, const std::string& content,
                            std::vector<std::string>& problems);

}  // namespace packagecheck
