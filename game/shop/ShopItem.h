#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/MenuItem.h"
#include "game/logic/VisibleElements.h"
#include "game/ui/VisualObject.h"

namespace engine {
class Label;
class Menu;
class Sprite;
}  // namespace engine

// A meter picture and a label beside it, in one line: one effect of a good in its shop row.
class MiniIcon {
public:
    MiniIcon(engine::Node* parent, const std::string& iconPath, const std::string& text,
             const std::string& fontPath);
    // The icon's left middle at `start`, the label right after it at the icon's drawn height.
    void PutIcon(engine::Vec2 start);
    // The label's right end, where the next pair starts.
    void GetEndPosition(engine::Vec2& end) const;

private:
    VisualObject<engine::Sprite>* icon_ = nullptr;
    VisualObject<engine::Label>* label_ = nullptr;
};

// The row of a goods list: a divider picture that is the row's root and its unit of layout, the
// good's picture, name and effects, and a buy button with the price or, while the player's level
// is below the good's, a locked button with that level. The row's nodes belong to the table cell
// the root is put in; this object only builds them.
class ShopItem {
public:
    // The row folder: every picture and font of a row is this followed by its file name.
    static const std::string ImagePath;
    static const std::string FontPath;

    // `spacer`: the table's first row, only the divider. `good` is not owned.
    ShopItem(const VisibleElements* good, int playerLevel, bool spacer);
    virtual ~ShopItem();
    ShopItem(const ShopItem&) = delete;
    ShopItem& operator=(const ShopItem&) = delete;

    template <typename T>
    void setHandlers(T* screen, void (T::*buy)(engine::MenuItem*), void (T::*unlock)(engine::MenuItem*)) {
        setHandlers([screen, buy](engine::MenuItem* item) { (screen->*buy)(item); },
                    [screen, unlock](engine::MenuItem* item) { (screen->*unlock)(item); });
    }
    void setHandlers(engine::MenuCallback buy, engine::MenuCallback unlock);
    void StateLocked();
    void StateUnlocked();

    engine::Sprite* GetSprite() const { return root_.get(); }
    void setPosition(engine::Vec2 position);

    engine::Sprite* picture() const { return picture_; }
    engine::MenuItemSprite* buyButton() const { return buyButton_; }
    engine::MenuItemSprite* lockedButton() const { return lockedButton_; }
    // Null when not shown: fun, satiety, health, energy.
    const MiniIcon* effect(int index) const { return effects_[static_cast<std::size_t>(index)].get(); }

private:
    void addEffects(engine::Vec2 start);

    engine::Retained<VisualObject<engine::Sprite>> root_;
    VisualObject<engine::Sprite>* picture_ = nullptr;
    VisualObject<engine::MenuItemImage>* buyButton_ = nullptr;
    VisualObject<engine::MenuItemImage>* lockedButton_ = nullptr;
    VisualObject<engine::Sprite>* coinIcon_ = nullptr;
    VisualObject<engine::Label>* title_ = nullptr;
    VisualObject<engine::Label>* priceLabel_ = nullptr;
    VisualObject<engine::Label>* levelLabel_ = nullptr;
    engine::Menu* menu_ = nullptr;
    std::array<std::unique_ptr<MiniIcon>, 4> effects_;
    const VisibleElements* good_;
    int playerLevel_;
    bool spacer_;
};
