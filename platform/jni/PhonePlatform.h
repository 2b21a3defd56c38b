#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"

namespace phone {

// The device as the phone's host describes it: its language and screen density. Message boxes go
// to the log, where the host's log reader shows them.
class PhonePlatform : public engine::Platform {
public:
    PhonePlatform(std::string languageCode, float dotsPerInch)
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

}  // namespace phone
