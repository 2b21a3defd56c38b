#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

#include "game/app/PlatformBridge.h"

namespace host {

// The desktop's answer to the host calls: handlers keyed by class path, method name and JNI
// signature, as the phone looks up static methods. Either spelling of a class path reaches the
// same handlers; a call that matches no handler is skipped silently, like a method the phone's host
// class lacks. A call whose arguments do not fit the signature is refused with an error.
class HostRegistry : public bridge::Host {
public:
    using Arguments = std::span<const bridge::HostArgument>;
    // The answer of a "Z" method; "V" methods answer false.
    using Handler = std::function<bool(Arguments)>;

    // Replaces the handler of the same method. A signature this registry cannot take (argument
    // kinds other than int, string and int array; results other than void and boolean) is refused.
    bool add(const bridge::HostMethod& method, Handler handler);
    bool contains(const bridge::HostMethod& method) const;

    std::optional<bool> callStatic(const bridge::HostMethod& method, Arguments arguments) override;

private:
    using Key = std::tuple<std::string, std::string, std::string>;
    static Key keyOf(const bridge::HostMethod& method);

    std::map<Key, Handler, std::less<>> handlers_;
};

}  // namespace host
