// Runs a fuzz target without libFuzzer: every file of the corpus folders first, then random
// mutations of them (bit flips, byte changes, cuts, splices) until the time is up.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// The entry point that libFuzzer calls as well; each fuzz target defines it, so one target can be
// linked with either.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened gives an empty input, not an error.
Bytes readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void run(const Bytes& input) { LLVMFuzzerTestOneInput(input.data(), input.size()); }

// Makes one to eight changes to a copy of a random input. The corpus must not be empty, because
// its size is used as a divisor.
Bytes mutate(const std::vector<Bytes>& corpus, std::mt19937_64& rng) {
    Bytes input = corpus[rng() % corpus.size()];
    int steps = 1 + static_cast<int>(rng() % 8);
    for (int i = 0; i < steps; ++i) {
        switch (rng() % 5) {
            case 0:
                if (!input.empty()) input[rng() % input.size()] ^= std::uint8_t(1u << (rng() % 8));
                break;
            case 1:
                if (!input.empty()) input[rng() % input.size()] = std::uint8_t(rng());
                break;
            case 2:
                // The new size is below the old one, so at least one byte goes.
                if (!input.empty()) input.resize(rng() % input.size());
                break;
            case 3: {
                const Bytes& other = corpus[rng() % corpus.size()];
                if (other.empty()) break;
                // The length may be zero and stays within the other input: from byte 7 of 10 it is
                // 0 to 3.
                std::size_t from = rng() % other.size(), length = rng() % (other.size() - from + 1);
                std::size_t at = input.empty() ? 0 : rng() % input.size();
                input.insert(input.begin() + at, other.begin() + from, other.begin() + from + length);
                break;
            }
            default:
                if (!input.empty()) {
                    std::size_t at = rng() % input.size(), length = rng() % (input.size() - at + 1);
                    input.erase(input.begin() + at, input.begin() + at + length);
                }
        }
    }
    return input;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 3;
    std::vector<Bytes> corpus;
    for (int i = 1; i < argc; ++i) {
        // As the last argument, without a value, the option is taken for a path.
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
            continue;
        }
        std::filesystem::path path(argv[i]);
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::directory_iterator(path)) {
                // Subfolders are not searched.
                if (entry.is_regular_file()) corpus.push_back(readFile(entry.path()));
            }
        } else {
            corpus.push_back(readFile(path));
        }
    }
    // Gives mutate something to pick. With only this empty input each change does nothing, so the
    // target sees empty data every time.
    if (corpus.empty()) corpus.emplace_back();
    for (const Bytes& input : corpus) run(input);

    // The fixed seed repeats the same mutations as long as the corpus is read in the same order.
    std::mt19937_64 rng(20261223);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    long runs = 0;
    // The clock is read between runs only, so an input that hangs is not interrupted.
    while (std::chrono::steady_clock::now() < deadline) {
        run(mutate(corpus, rng));
        ++runs;
    }
    // A crash or abort ends the process before this line is reached.
    std::printf("%zu corpus inputs, %ld mutated runs, no crash\n", corpus.size(), runs);
    return 0;
}
