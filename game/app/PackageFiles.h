#pragma once

#include <string>

namespace utility {

// The engine's full path of a package file; every picture, font and data file is opened through it.
std::string fullPathForFilename(const std::string& name);

// The writable folder, ending in "/". The engine is asked up to 30 times until its answer is an
// existing folder; the answer is then reused for as long as that folder exists.
const std::string& writableFolder();

}  // namespace utility
