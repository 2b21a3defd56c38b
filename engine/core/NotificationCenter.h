#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Ref;

// Named broadcasts on the engine's thread. An observer is any address that identifies who listens;
// it has at most one callback per name (adding again replaces it). Callbacks may add and remove
// observers while a notification is being posted: a removed one is not called again, one added then
// hears from the next post on.
class NotificationCenter {
public:
    using Callback = std::function<void(Ref* object)>;

    static NotificationCenter& shared();

    void addObserver(const void* observer, const std::string& name, Callback callback);
    void removeObserver(const void* observer, const std::string& name);
    void removeAllObservers(const void* observer);
    // Calls every observer of `name` in the order they were added; `object` stays alive meanwhile.
    void postNotification(const std::string& name, Ref* object = nullptr);

private:
    struct Observer {
        const void* observer;
        std::string name;
        // Shared so that a callback being called survives its own removal.
        std::shared_ptr<Callback> callback;
        bool removed = false;
    };

    void collectGarbage();

    std::vector<Observer> observers_;
    int posting_ = 0;
};

}  // namespace engine
