#include "platform/host/HostRegistry.h"

#include <vector>

#include "engine/core/Log.h"

namespace host {
namespace {

// A parameter kind is the index of its alternative in bridge::HostArgument.
constexpr std::size_t kInt = 0, kString = 1, kIntArray = 2;

struct Signature {
    std::vector<std::size_t> parameters;
    char result = 'V';
};

std::optional<Signature> parseSignature(std::string_view text) {
    if (text.empty() || text.front() != '(') return std::nullopt;
    Signature signature;
    std::size_t at = 1;
    while (at < text.size() && text[at] != ')') {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("I")) {
            signature.parameters.push_back(kInt);
            at += 1;
        } else if (rest.starts_with("[I")) {
            signature.parameters.push_back(kIntArray);
            at += 2;
        } else if (rest.starts_with("Ljava/lang/String;")) {
            signature.parameters.push_back(kString);
            at += std::string_view("Ljava/lang/String;").size();
        } else {
            return std::nullopt;
        }
    }
    if (at + 2 != text.size() || (text[at + 1] != 'V' && text[at + 1] != 'Z')) return std::nullopt;
    signature.result = text[at + 1];
    return signature;
}

bool argumentsFit(const Signature& signature, HostRegistry::Arguments arguments) {
    if (arguments.size() != signature.parameters.size()) return false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i].index() != signature.parameters[i]) return false;
    }
    return true;
}

std::string quoted(const bridge::HostMethod& method) {
    return std::string(method.classPath) + "." + std::string(method.name) + std::string(method.signature);
}

}  // namespace

HostRegistry::Key HostRegistry::keyOf(const bridge::HostMethod& method) {
    return {bridge::canonicalClassPath(method.classPath), std::string(method.name),
            std::string(method.signature)};
}

bool HostRegistry::add(const bridge::HostMethod& method, Handler handler) {
    if (!parseSignature(method.signature) || !handler) {
        engine::logError("host method %s: unusable signature or no handler", quoted(method).c_str());
        return false;
    }
    handlers_[keyOf(method)] = std::move(handler);
    return true;
}

bool HostRegistry::contains(const bridge::HostMethod& method) const {
    return handlers_.contains(keyOf(method));
}

std::optional<bool> HostRegistry::callStatic(const bridge::HostMethod& method, Arguments arguments) {
    const auto found = handlers_.find(keyOf(method));
    if (found == handlers_.end()) return std::nullopt;
    const std::optional<Signature> signature = parseSignature(method.signature);
    if (!argumentsFit(*signature, arguments)) {
        engine::logError("host method %s called with %zu arguments of other kinds: refused",
                         quoted(method).c_str(), arguments.size());
        return std::nullopt;
    }
    // Copied: a handler may replace itself while it runs.
    const Handler handler = found->second;
    const bool answer = handler(arguments);
    return signature->result == 'Z' && answer;
}

}  // namespace host
