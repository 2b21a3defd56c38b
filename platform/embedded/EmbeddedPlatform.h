#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"

namespace embedded {

// The device as an embedding host describes it: its language and screen density. Message boxes go
// to the log, where the host's log reader (or the browser's console) shows them.
class EmbeddedPlatform : public engine::Platform {
public:
    EmbeddedPlatform(std::string languageCode, float dotsPerInch)
        : languageCode_(std::move(languageCode)), dotsPerInch_(dotsPerInch) {}

    float dotsPerInch() const override { return dotsPerInch_; }
    std::string languageCode() const override { return languageCode_; }
    void showMessageBox(const std::string& message, const std::string& title) override {
        engine::logError("%s: %s", title.c_str(), message.c_str());
    }

private:
    std::string languageCode_;
    float dotsPerInch_;
};

}  // namespace embedded
