/*
 * Keeps a table of handlers under class, name and signature, and runs the matching one for a call
 * from the game. An empty result means the call was not carried out, because there was no handler
 * or the arguments did not fit, which differs from a handler answering false.
 */
#include "platform/host/HostRegistry.h"

#include "engine/core/Log.h"

namespace host {
namespace {

std::string quoted(const bridge::HostMethod& method) {
    return std::string(method.classPath) + "." + std::string(method.name) + std::string(method.signature);
}

}  // namespace

// Class paths are brought to one form, so different spellings of a class find the same entry. The
// signature is part of the key, so overloads stay apart.
HostRegistry::Key HostRegistry::keyOf(const bridge::HostMethod& method) {
    return {bridge::canonicalClassPath(method.classPath), std::string(method.name),
            std::string(method.signature)};
}

bool HostRegistry::add(const bridge::HostMethod& method, Handler handler) {
    if (!bridge::parseHostSignature(method.signature) || !handler) {
        engine::logError("host method %s: unusable signature or no handler", quoted(method).c_str());
        return false;
    }
    // Adding the same method again replaces its handler.
    handlers_[keyOf(method)] = std::move(handler);
    return true;
}

bool HostRegistry::contains(const bridge::HostMethod& method) const {
    return handlers_.contains(keyOf(method));
}

std::optional<bool> HostRegistry::callStatic(const bridge::HostMethod& method, Arguments arguments) {
    const auto found = handlers_.find(keyOf(method));
    if (found == handlers_.end()) return std::nullopt;
    const std::optional<bridge::HostSignature> signature = bridge::parseHostSignature(method.signature);
    // The signature can be used without a check: it is part of the key just found, and add()
    // refuses those that do not parse.
    if (!signature->fits(arguments)) {
        engine::logError("host method %s called with %zu arguments of other kinds: refused",
                         quoted(method).c_str(), arguments.size());
        return std::nullopt;
    }
    // Copied: a handler may replace itself while it runs.
    const Handler handler = found->second;
    const bool answer = handler(arguments);
    // Only a method whose result is Z can answer true; for others the handler's value is dropped.
    return signature->result == 'Z' && answer;
}

}  // namespace host
