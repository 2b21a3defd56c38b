/*
 * Carries the game's calls to whichever Host is set. The free functions at the end pack their
 * arguments into HostArgument values and pass them, with a class path, a method name and a JNI
 * signature, to callHost, which hands them to gHost or answers false while there is none. Text and
 * pictures go through two helpers that refuse unusable input first. callHost does not compare the
 * arguments with the signature; parseHostSignature and HostSignature::fits do that for whoever
 * calls them.
 */
#include "game/app/PlatformBridge.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <type_traits>

#include "engine/core/Log.h"

namespace bridge {
namespace {

Host* gHost = nullptr;

// Larger than any screen; keeps width × height far from overflowing a Java array's length.
constexpr int kMaxPictureSide = 16384;

constexpr std::string_view kStoreDetailsAddress = "https://play.google.com/store/apps/details?id=";

bool callWithText(std::string_view name, std::string_view signature, const char* text) {
    // Must come before the copy below: building a std::string from a null pointer is undefined.
    if (!text) {
        engine::logWarning("host call %.*s without text: skipped", static_cast<int>(name.size()),
                           name.data());
        return false;
    }
    const std::array<HostArgument, 1> arguments{std::string(text)};
    return callHost({kHostClassDotted, name, signature}, arguments);
}

void callWithPicture(std::string_view name, const int* pixels, int width, int height) {
    // At the limit 16384 × 16384 gives 268435456 pixels, well below the 2147483647 a Java array
    // can count.
    if (!pixels || width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) {
        engine::logWarning("host call %.*s with no usable picture (%d x %d): skipped",
                           static_cast<int>(name.size()), name.data(), width, height);
        return;
    }
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The span borrows the caller's pixels, so they must stay valid until callHost returns. The
    // order follows the signature: array, width, height.
    const std::array<HostArgument, 3> arguments{std::span<const std::int32_t>(pixels, count), width, height};
    callHost({kHostClassDotted, name, "([III)V"}, arguments);
}

// Package ids are letters, digits, dots and underscores; anything else is escaped so that the
// text cannot add query keys or change the address.
std::string percentEncoded(std::string_view text) {
    std::string encoded;
    // As unsigned char, a byte above 127 stays non-negative, which std::isalnum requires.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '.' || c == '_' || c == '-') {
            encoded += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the closing zero: '&' (0x26) becomes
            // "%26".
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", c);
            encoded += escape;
        }
    }
    return encoded;
}

// A parameter kind is the index of its alternative in HostArgument.
constexpr std::size_t kIntKind = 0, kStringKind = 1, kIntArrayKind = 2;
// fits() compares these numbers with HostArgument's index(), so reordering the alternatives has to
// stop the build here.
static_assert(
    std::is_same_v<std::variant_alternative_t<kIntKind, HostArgument>, std::int32_t> &&
    std::is_same_v<std::variant_alternative_t<kStringKind, HostArgument>, std::string> &&
    std::is_same_v<std::variant_alternative_t<kIntArrayKind, HostArgument>, std::span<const std::int32_t>>);

}  // namespace

// Slashes already present stay, so both spellings of the host class come out equal.
std::string canonicalClassPath(std::string_view classPath) {
    std::string canonical(classPath);
    std::replace(canonical.begin(), canonical.end(), '.', '/');
    return canonical;
}

// Reads the parameters from left to right, then the result. "([III)V" gives an int array, two ints
// and 'V'; an unknown type ends the parse with nothing.
std::optional<HostSignature> parseHostSignature(std::string_view text) {
    constexpr std::string_view kString = "Ljava/lang/String;";
    if (text.empty() || text.front() != '(') return std::nullopt;
    HostSignature signature;
    std::size_t at = 1;
    while (at < text.size() && text[at] != ')') {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("I")) {
            signature.parameters.push_back(kIntKind);
            at += 1;
        } else if (rest.starts_with("[I")) {
            signature.parameters.push_back(kIntArrayKind);
            at += 2;
        } else if (rest.starts_with(kString)) {
            signature.parameters.push_back(kStringKind);
            at += kString.size();
        } else {
            return std::nullopt;
        }
    }
    // Exactly one character may follow the ')'. Without a ')' `at` equals the size, so the first
    // test already returns and text[at + 1] is not read past the end.
    if (at + 2 != text.size() || (text[at + 1] != 'V' && text[at + 1] != 'Z')) return std::nullopt;
    signature.result = text[at + 1];
    return signature;
}

bool HostSignature::fits(std::span<const HostArgument> arguments) const {
    if (arguments.size() != parameters.size()) return false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i].index() != parameters[i]) return false;
    }
    return true;
}

// Keeps the bare pointer, so it must be replaced or set to null before the host is destroyed.
void setHost(Host* host) { gHost = host; }
Host* host() { return gHost; }

bool callHost(const HostMethod& method, std::span<const HostArgument> arguments) {
    if (!gHost) return false;
    // An empty answer becomes false too, so a caller cannot tell a missing method from one that
    // said no.
    return gHost->callStatic(method, arguments).value_or(false);
}

void callHostVoidMethod(std::string_view classPath, std::string_view name) {
    callHost({classPath, name, "()V"});
}

}  // namespace bridge

void vibrate(int milliseconds) {
    const std::array<bridge::HostArgument, 1> arguments{milliseconds};
    bridge::callHost({bridge::kHostClassDotted, "vibrate", "(I)V"}, arguments);
}

void SaveScreen(const int* pixels, int width, int height) {
    bridge::callWithPicture("SaveScreen", pixels, width, height);
}

void ShareScreenImage(const int* pixels, int width, int height) {
    bridge::callWithPicture("shareScreenImage", pixels, width, height);
}

void ShareText(const char* text) { bridge::callWithText("shareText", "(Ljava/lang/String;)V", text); }

void sendFlurryEvent(const char* name) {
    bridge::callWithText("sendFlurryEvent", "(Ljava/lang/String;)V", name);
}

void sendFlurryTimedEvent(const char* name) {
    bridge::callWithText("sendFlurryTimedEvent", "(Ljava/lang/String;)V", name);
}

void endFlurryTimedEvent(const char* name) {
    bridge::callWithText("endFlurryTimedEvent", "(Ljava/lang/String;)V", name);
}

void openURL(const char* url) { bridge::callWithText("openURL", "(Ljava/lang/String;)V", url); }

void OpenURLsClass::OpenURLForPackage(const char* packageId) {
    if (!packageId) {
        engine::logWarning("store page without a package id: skipped");
        return;
    }
    // The joined string is a temporary that lives until this statement ends, long enough for
    // openURL to copy the text.
    openURL((std::string(bridge::kStoreDetailsAddress) + bridge::percentEncoded(packageId)).c_str());
}

bool OpenURLsClass::FindPackage(const char* packageId) {
    return bridge::callWithText("appInstalledOrNot", "(Ljava/lang/String;)Z", packageId);
}
