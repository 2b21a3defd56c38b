/*
 * Checks which observers a posted notification reaches, in what order, and what happens when
 * callbacks change the list or drop the posted object. Listeners uses the addresses of its members
 * as observer identities and collects what was heard. The centre is shared by the tests, so
 * Listeners takes its observers out again when a test ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"

namespace {

using engine::NotificationCenter;

// Observers identified by the addresses of these slots; all of them leave the centre at the end.
struct Listeners {
    int a = 0, b = 0, c = 0;
    std::vector<std::string> heard;
    NotificationCenter& center = NotificationCenter::shared();

    // The callbacks capture this object, and the centre outlives it; one left behind would write
    // into a dead vector at a later post.
    ~Listeners() {
        for (const int* observer : {&a, &b, &c}) center.removeAllObservers(observer);
    }
    void listen(const int* observer, const std::string& name, const std::string& as) {
        center.addObserver(observer, name, [this, as](engine::Ref*) { heard.push_back(as); });
    }
};

struct Payload : engine::Ref {
    static int alive;
    Payload() { ++alive; }
    ~Payload() override { --alive; }
    int value = 7;
};
int Payload::alive = 0;

TEST(NotificationCenter, PostsReachTheObserversOfTheNameInOrderUntilRemoved) {
    Listeners l;
    l.listen(&l.b, "fed", "b");
    l.listen(&l.a, "fed", "a");
    l.listen(&l.a, "slept", "a slept");
    l.listen(&l.c, "fed", "c old");
    l.listen(&l.c, "fed", "c");  // replaces the earlier callback of the same observer and name
    engine::Ref* object = nullptr;
    l.center.addObserver(&l.c, "slept", [&](engine::Ref* o) { object = o; });
    l.center.postNotification("fed");
    EXPECT_EQ(l.heard, (std::vector<std::string>{"b", "a", "c"}));

    l.heard.clear();
    l.center.removeObserver(&l.b, "fed");
    l.center.removeAllObservers(&l.a);
    l.center.postNotification("fed");
    // A new object starts with one reference and the holder adds its own; releasing the first
    // leaves payload as the owner.
    engine::Retained<Payload> payload(new Payload);
    payload->release();
    l.center.postNotification("slept", payload);
    EXPECT_EQ(l.heard, (std::vector<std::string>{"c"}));
    EXPECT_EQ(object, payload.get());
}

TEST(NotificationCenter, ObserversChangedDuringAPostTakeEffectSafely) {
    Listeners l;
    // The callback is taken out of the centre while it runs and uses its captures afterwards, so
    // the post has to keep it alive until it returns.
    l.center.addObserver(&l.a, "tick", [&](engine::Ref*) {
        l.heard.push_back("a");
        l.center.removeObserver(&l.b, "tick");  // not called in this post
        l.listen(&l.c, "tick", "c");            // called from the next post on
        l.center.removeObserver(&l.a, "tick");  // removing itself while it runs
        l.heard.push_back("a still running");
    });
    l.listen(&l.b, "tick", "b");
    l.center.postNotification("tick");
    EXPECT_EQ(l.heard, (std::vector<std::string>{"a", "a still running"}));
    l.heard.clear();
    l.center.postNotification("tick");
    EXPECT_EQ(l.heard, (std::vector<std::string>{"c"}));
}

TEST(NotificationCenter, ThePostedObjectOutlivesObserversThatDropIt) {
    Listeners l;
    engine::Retained<Payload> holder(new Payload);
    holder->release();  // the holder's reference is the only one
    std::vector<int> values;
    for (const int* observer : {&l.a, &l.b}) {
        l.center.addObserver(observer, "gift", [&](engine::Ref* object) {
            values.push_back(static_cast<Payload*>(object)->value);
            // The first callback gives up the last outside reference. The second still reads 7, so
            // the post itself must hold the object until the end; afterwards nothing does, and the
            // count of living payloads is 0.
            holder.reset();
        });
    }
    l.center.postNotification("gift", holder.get());
    EXPECT_EQ(values, (std::vector<int>{7, 7}));
    EXPECT_EQ(Payload::alive, 0);
}

}  // namespace
