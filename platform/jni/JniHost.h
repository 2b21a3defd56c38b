#pragma once

#include <jni.h>

#include <optional>
#include <set>
#include <span>
#include <string>

#include "game/app/PlatformBridge.h"

namespace phone {

// The game's host calls made through the Java VM: the host class is found by its class path, the
// static method by name and signature, the arguments become new Java values (strings from UTF-8,
// int arrays copied), and every local reference made for the call is released after it. A class
// or method that cannot be found skips the call without a word and leaves no exception pending;
// so does a call whose arguments do not fit its signature, which JNI would not survive. A thread
// the VM does not know is attached for the call.
class JniHost : public bridge::Host {
public:
    explicit JniHost(JavaVM* vm) : vm_(vm) {}

    std::optional<bool> callStatic(const bridge::HostMethod& method,
                                   std::span<const bridge::HostArgument> arguments) override;

private:
    // A local reference to the class, or null with no exception pending.
    jclass findClass(JNIEnv* env, std::string_view classPath);

    JavaVM* vm_;
    // Class paths that had to be looked up with slashes, each reported once.
    std::set<std::string, std::less<>> normalisedPaths_;
};

}  // namespace phone
