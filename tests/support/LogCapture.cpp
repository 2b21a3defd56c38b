/*
 * Swaps the engine's log sink for one that stores each line and counts those at Warning or above,
 * then puts the previous sink back.
 */
#include "tests/support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture() {
    // The sink holds `this`, so it must not outlive the object.
    previous_ = engine::setLogSink([this](engine::LogLevel level, const std::string& line) {
        lines_.push_back(line);
        if (level >= engine::LogLevel::Warning) ++problems_;
    });
}

LogCapture::~LogCapture() { engine::setLogSink(std::move(previous_)); }

bool LogCapture::contains(const std::string& text) const {
    for (const std::string& line : lines_) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace testing_support
