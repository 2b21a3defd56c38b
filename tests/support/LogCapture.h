#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

// Collects the engine's log lines while it lives, so a test can check that bad input was reported.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    // Lines at warning level or above.
    std::size_t problemCount() const { return problems_; }
    bool contains(const std::string& text) const;

private:
    std::vector<std::string> lines_;
    std::size_t problems_ = 0;
    engine::LogSink previous_;
};

}  // namespace testing_support
