#pragma once

#include <string>
#include <utility>

#include "engine/core/Platform.h"

namespace testing_support {

// The device's language for as long as it lives.
class DeviceSpeaking : public engine::Platform {
public:
    explicit DeviceSpeaking(std::string code) : code_(std::move(code)) { engine::setPlatform(this); }
    ~DeviceSpeaking() override { engine::setPlatform(nullptr); }
    std::string languageCode() const override { return code_; }

private:
    std::string code_;
};

}  // namespace testing_support
