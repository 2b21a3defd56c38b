#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "game/animation/PuppetMainDef.h"

namespace Puppet {

// Every .pup file parsed during the run, each once per path, with its pictures loaded; nodes
// share them.
class PuppetDefMgr {
public:
    static PuppetDefMgr* GetInstance();

    // The parsed file at `path`, parsing it on first use; null when it cannot be read or parsed
    // (asked again, it is tried again).
    const PuppetMainDef* Load_GetPuppetMainDef(const std::string& path);

private:
    std::unique_ptr<PuppetMainDef> LoadPuppetMainDef(const std::string& path);

    std::unordered_map<std::string, std::unique_ptr<PuppetMainDef>> byPath_;
};

}  // namespace Puppet
