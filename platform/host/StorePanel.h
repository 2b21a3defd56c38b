#pragma once

#include <functional>
#include <string>

#include "engine/scene/Layer.h"

namespace host {

// The desktop's stand-in for the phone store's purchase sheet: the coin pack with its price, a
// buy button and a cancel button over the dimmed game, which gets no touch while it is up. It
// tells once how it ended; leaving the stage any other way (the scene is replaced) is a cancel.
class StorePanel : public engine::Layer {
public:
    static constexpr int kZOrder = 100000;
    static constexpr int kTouchPriority = -100000;

    struct Offer {
        std::string method;   // "buyDollar1"
        std::string picture;  // the pack's picture
        int coins = 0;
        float price = 0;
    };

    // Null (logged) when no scene is running.
    static StorePanel* show(const Offer& offer, std::function<void(bool bought)> onClosed);
    bool init(const Offer& offer, std::function<void(bool bought)> onClosed);

    const Offer& offer() const { return offer_; }
    // Where the buy button is on the screen.
    engine::Vec2 buyButtonCentre() const;
    void confirm();
    void cancel();

    bool touchBegan(engine::Touch* touch) override;
    void onExit() override;

private:
    void close(bool bought);
    void finish(bool bought);

    Offer offer_;
    engine::Node* buyButton_ = nullptr;
    std::function<void(bool)> onClosed_;
    bool closed_ = false;
};

}  // namespace host
