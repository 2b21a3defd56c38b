#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Calls from the game into its host: static methods of the host's activity class, named by class
// path, method name and JNI signature. The phone reaches them through the Java VM, the desktop
// through a registry of handlers; both sit behind bridge::Host. A method the host lacks is skipped
// without a word, and a skipped call that answers a value answers false.

namespace bridge {

// The host class, in the two spellings the callers use; both name the same class.
inline constexpr std::string_view kHostClassDotted = "com.pexund.Tobble/Tobble";
inline constexpr std::string_view kHostClassSlashed = "com/pexund/Tobble/Tobble";

// The class path with package dots turned into slashes, the form the host looks classes up by.
std::string canonicalClassPath(std::string_view classPath);

struct HostMethod {
    std::string_view classPath;
    std::string_view name;
    std::string_view signature;  // JNI form, "(Ljava/lang/String;)V"
};

// One argument: a Java int ("I"), a Java string made from UTF-8 text ("Ljava/lang/String;"), or a
// Java int array filled from the buffer ("[I").
using HostArgument = std::variant<std::int32_t, std::string, std::span<const std::int32_t>>;

// What a JNI signature asks for, as far as the bridge carries it: parameters of the three kinds
// above (as indices of HostArgument's alternatives) and a void ('V') or boolean ('Z') result.
struct HostSignature {
    std::vector<std::size_t> parameters;
    char result = 'V';

    // The arguments match the parameters in number and kind.
    bool fits(std::span<const HostArgument> arguments) const;
};
// Nothing for a signature the bridge cannot carry.
std::optional<HostSignature> parseHostSignature(std::string_view signature);

class Host {
public:
    virtual ~Host() = default;
    // Nothing when the host has no such static method. Otherwise the method's answer: the boolean
    // of a "Z" method, false for a "V" one.
    virtual std::optional<bool> callStatic(const HostMethod& method,
                                           std::span<const HostArgument> arguments) = 0;
};

// The host the calls go to; null (the start) skips every call. The host is not owned.
void setHost(Host* host);
Host* host();

// Calls the host's method; false when it was skipped or answered false.
bool callHost(const HostMethod& method, std::span<const HostArgument> arguments = {});
// A static "()V" method of the host class. The callers' spellings: "showOfferWall" dotted from
// the interstitial hook and slashed from the bedroom lamp; "showVideoInterstitial" dotted;
// "showVideoAd", "startUpdaterService" and "buyDollar1", "buyDollar3", "buyDollar5", "buyDollar12",
// "buyDollar25" slashed.
void callHostVoidMethod(std::string_view classPath, std::string_view name);

}  // namespace bridge

// The library's names for the host calls that carry arguments (dotted class path, "(I)V", "([III)V",
// "(Ljava/lang/String;)V" or "(Ljava/lang/String;)Z").

void vibrate(int milliseconds);
// `pixels` holds width × height 32-bit pixels, alpha in the top byte, then red, green and blue.
// A buffer that is missing or whose size makes no picture is refused with a warning.
void SaveScreen(const int* pixels, int width, int height);
void ShareScreenImage(const int* pixels, int width, int height);
void ShareText(const char* text);
void sendFlurryEvent(const char* name);
void sendFlurryTimedEvent(const char* name);
void endFlurryTimedEvent(const char* name);
void openURL(const char* url);

// Store pages and the installed-application check.
class OpenURLsClass {
public:
    virtual ~OpenURLsClass() = default;
    // Opens the store's page of the application with that package id.
    void OpenURLForPackage(const char* packageId);
    // True when an application with that package id is installed.
    bool FindPackage(const char* packageId);
};
