#pragma once

#include <functional>

#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace host {

// The desktop's stand-in for a rewarded video: a little screen where a coin bounces while a bar
// fills for kVideoSeconds, with a skip button. However it ends (played out, skipped, or its scene
// replaced), it tells once that the video is over and the player is owed the reward.
class RewardedVideoPanel : public engine::Layer {
public:
    static constexpr float kVideoSeconds = 4;
    static constexpr int kZOrder = 100000;
    static constexpr int kTouchPriority = -100000;

    // Null (logged) when no scene is running.
    static RewardedVideoPanel* show(int coins, std::function<void(bool skipped)> onFinished);
    bool init(int coins, std::function<void(bool skipped)> onFinished);

    void skip();
    float playedSeconds() const { return played_; }

    bool touchBegan(engine::Touch* touch) override;
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

private:
    void close(bool skipped);
    void finish(bool skipped);

    std::function<void(bool)> onFinished_;
    engine::Node* progress_ = nullptr;
    engine::Label* countdown_ = nullptr;
    float played_ = 0;
    bool finished_ = false;
};

}  // namespace host
