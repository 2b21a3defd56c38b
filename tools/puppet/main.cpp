// tobble_pupc SOURCE.pup.json OUTPUT.pup
// Compiles a puppet source into the animation file the puppet node plays.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "tools/puppet/PupWriter.h"
#include "tools/puppet/PuppetBaker.h"
#include "tools/puppet/PuppetSource.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SOURCE.pup.json OUTPUT.pup\n", argv[0]);
        return 2;
    }
    const std::optional<puppet::PuppetSource> source = puppet::loadPuppetSource(argv[1]);
    if (!source) return 1;
    const std::optional<puppet::BakedPuppet> baked = puppet::bakePuppet(*source);
    if (!baked) return 1;
    const std::optional<std::vector<std::uint8_t>> bytes = puppet::writePup(*baked);
    if (!bytes) return 1;

    // Written beside the target and renamed, so a failed run never leaves half a file.
    const std::filesystem::path output = argv[2];
    const std::filesystem::path temporary = output.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
        if (!out) {
            engine::logError("cannot write %s", temporary.c_str());
            return 1;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, output, error);
    if (error) {
        engine::logError("cannot write %s: %s", output.c_str(), error.message().c_str());
        return 1;
    }
    return 0;
}
