#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Dictionary.h"
#include "engine/input/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "game/logic/animation/AnimationPlayer.h"
#include "game/minigames/Egg.h"
#include "game/minigames/EggPrize.h"
#include "game/ui/AnimationClass.h"
#include "game/ui/VisualObject.h"

namespace Puppet {
class PuppetNode;
}

// The kitchen flower's game: tap the egg until it breaks. The taps an egg needs are stored and grow
// with every egg broken; a broken egg pays experience and a wearable in a colour the player did not
// own, shown on the pet at once. Time on the screen turns into fun (and a little tiredness) on
// leaving. Runs at the frame's own pixel size, the whole design area shown.
class EggsGame : public engine::Layer {
public:
    static constexpr const char* DATA_FILE = logic::EggProgress::FILE_NAME;
    static constexpr const char* CurrentEggKey = logic::EggProgress::EGG_KEY;
    static constexpr const char* CurrentCountKey = logic::EggProgress::COUNT_KEY;
    static constexpr const char* CurrentMaxCountKey = logic::EggProgress::MAX_COUNT_KEY;
    static constexpr int FIRST_COUNT = logic::EggProgress::FIRST_COUNT;
    static constexpr int COUNT_RISE = 5000;
    static constexpr int DESIGNS = logic::EggProgress::DESIGNS;
    static constexpr int STAGES = Egg::CRACKS + 1;
    static constexpr float OPENING_PACE = 15;
    static constexpr int SPARKLES = 4;
    static constexpr int SPARKLE_FRAMES = 6;
    static constexpr double FUN_PER_SECOND = 100 * 0.002;
    static constexpr const char* CHARACTER_FILE = "character/Character50%.pup";

    // The progress of the egg in play, shared by every visit.
    static int CurrentEgg;
    static int CurrentCount;
    static int CurrentMaxCount;
    static engine::Retained<engine::Dictionary> Dictoinary;
    static std::string DictionaryPath;

    // Switches to the frame's own pixel size first; the rooms' size comes back when it fails.
    static EggsGame* create();
    // Writes the progress while a game screen is open; nothing otherwise.
    static void saveResults();

    bool init() override;
    void update(float dt) override;
    void touchesBegan(const engine::TouchList& touches) override;
    void touchesEnded(const engine::TouchList& touches) override;
    void touchesCancelled(const engine::TouchList& touches) override;
    void keyBackClicked() override;

    void closeHandler(engine::MenuItem* sender);
    void playHandler(engine::MenuItem* sender);
    void restartHandler(engine::MenuItem* sender);
    void OKHandler(engine::MenuItem* sender);
    void shopHandler(engine::MenuItem* sender);

    Egg* egg() const { return egg_.get(); }
    float tapsPerStage() const { return tapsPerStage_; }
    float tapProgress() const { return tapProgress_; }
    bool armed() const { return armed_; }
    bool locked() const { return locked_; }
    double playSeconds() const { return playSeconds_; }
    Puppet::PuppetNode* characterNode() const { return characterNode_.get(); }
    engine::Sprite* background() const { return background_.get(); }
    const EggPrize& prize() const { return prize_; }
    using Label = VisualObject<engine::Label>;
    using Item = VisualObject<engine::MenuItemImage>;
    using Picture = VisualObject<engine::Sprite>;
    engine::Retained<Label> counterLabel, instructionLabel, titleLabel;
    engine::Retained<Item> closeItem, playItem, restartItem, okItem, putOnItem;
    engine::Retained<Picture> lockPanel, congratulationSign;

private:
    void initResourcesFiles();
    void loadProgress();
    void createEgg();
    void eggOpened();
    void initCharacter();
    void removeCharacter();
    void placeSparkle(int index);
    void leave();
    void showCount(int count);

    std::vector<std::string> backgrounds_;
    std::vector<EggFiles> eggFiles_;
    engine::Retained<Picture> background_;
    engine::Retained<Picture> closeBase_, restartBase_, playBase_;
    engine::Retained<VisualObject<engine::Menu>> menu_;
    std::vector<std::unique_ptr<AnimationClass>> sparkles_;
    float sparkleStep_ = 0, sparkleLeft_ = 0, sparkleBottom_ = 0, sparkleTop_ = 0;
    std::unique_ptr<Egg> egg_;
    float tapsPerStage_ = 0;
    float tapProgress_ = 0;
    float tapStep_ = 1;
    bool armed_ = false;
    bool locked_ = false;
    double playSeconds_ = 0;
    engine::Retained<Puppet::PuppetNode> characterNode_;
    std::unique_ptr<logic::animation::AnimationPlayer> animationPlayer_;
    EggPrize prize_;
};
