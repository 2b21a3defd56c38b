/*
 * Formats printf-style messages and passes each one to a single destination: the installed sink,
 * or stderr when there is none. The public logging functions only collect their variable arguments
 * and hand them to `write`, which filters by level before it formats. The sink and the minimum
 * level are shared state, so changing either affects later messages from every caller.
 */
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

// A local static exists from the first call on, even when another file's static initialisation
// already logs.
LogSink& currentSink() {
    static LogSink sink;
    return sink;
}
LogLevel gMinimumLevel = LogLevel::Info;

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "";
}

void write(LogLevel level, const char* format, va_list args) {
    if (level < gMinimumLevel) return;
    char buffer[2048];
    // Longer text is cut to 2047 characters plus the terminator.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    if (currentSink()) {
        currentSink()(level, buffer);
    } else {
        std::fprintf(stderr, "[tobble %s] %s\n", levelName(level), buffer);
    }
}

}  // namespace

void log(LogLevel level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    write(level, format, args);
    va_end(args);
}

#define TOBBLE_LOG_AT(name, level)       \
    void name(const char* format, ...) { \
        va_list args;                    \
        va_start(args, format);          \
        write(level, format, args);      \
        va_end(args);                    \
    }
TOBBLE_LOG_AT(logInfo, LogLevel::Info)
TOBBLE_LOG_AT(logWarning, LogLevel::Warning)
TOBBLE_LOG_AT(logError, LogLevel::Error)
#undef TOBBLE_LOG_AT

LogSink setLogSink(LogSink sink) {
    LogSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

void setLogLevel(LogLevel minimum) { gMinimumLevel = minimum; }

}  // namespace engine
