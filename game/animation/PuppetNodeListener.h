#pragma once

#include <string>

namespace Puppet {

// Told by a PuppetNode about its playback; both operations do nothing unless overridden.
class PuppetNodeListener {
public:
    virtual ~PuppetNodeListener() = default;
    // A section has played to its end (again, while nothing new is played).
    virtual void OnAnimSectionEnd(int /*animId*/, std::string /*label*/) {}
    virtual void OnTimeEvent(int /*animId*/, std::string /*label*/, int /*eventId*/) {}
};

}  // namespace Puppet
