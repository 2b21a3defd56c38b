#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/TableView.h"
#include "game/app/CoinPack.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace shop {

// One coin pack of the store as the coin list sells it.
struct CoinPackRow {
    const char* hostMethod;  // the host's static "()V" method that starts the purchase
    float price;             // in dollars, as the store charges it
    bridge::CoinPack pack;   // what the host's confirmation credits
    const char* picture;
    const char* bonusBadge;  // null for the pack without a bonus
};

// The coin list's row widget: a divider as the root, the buy button with the price, the pack's
// picture, the coin amount and the bonus badge. Row 0 is only the divider.
class CoinsItem {
public:
    static const std::string ImagePath;
    static const std::string FontPath;

    explicit CoinsItem(std::uint8_t row);
    virtual ~CoinsItem();
    CoinsItem(const CoinsItem&) = delete;
    CoinsItem& operator=(const CoinsItem&) = delete;

    engine::Sprite* GetSprite() const { return root_.get(); }
    void setPosition(engine::Vec2 position);

private:
    std::uint8_t row_;
    int amount_ = 0;
    float price_ = 0;
    engine::Retained<engine::Sprite> root_;
    engine::Sprite* buyButton_ = nullptr;
    engine::Sprite* picture_ = nullptr;
    engine::Sprite* bonusBadge_ = nullptr;
    engine::Label* amountLabel_ = nullptr;
    engine::Label* priceLabel_ = nullptr;
};

// Coin packs for real money: tapping a pack asks the host's store for it, and the host's
// confirmation credits the coins. Below the list, the way to the free coins.
class ShopCoinsListLayer : public engine::Layer,
                           public engine::TableViewDataSource,
                           public engine::TableViewDelegate {
public:
    static constexpr int ROW_COUNT = 6;
    static constexpr engine::Size SPACER_ROW_SIZE{540, 10};
    static constexpr engine::Size ROW_SIZE{540, 80};
    static constexpr float FREE_HEIGHT = 305;
    static constexpr float TABLE_LIFT = 125;
    static constexpr int COIN_SPRITE_TAG = 112;
    static constexpr const char* COIN_SPRITE_PICTURE = "hud/PictCoinsPlus.png";
    static constexpr const char* FREE_COINS_BUTTON_PICTURE = "shop/wearable/Button9Patch.png";
    static constexpr const char* FREE_COINS_FONT = "font/FreeCoins.fnt";
    static constexpr float FREE_COINS_BUTTON_HEIGHT = 62.5f;

    // Rows 1 to 5.
    static const CoinPackRow PACKS[5];
    // The pack of a row, or null for row 0 and rows past the list.
    static const CoinPackRow* packForRow(int row);

    // The balance label of the coin list on screen, or null: the host's confirmations rewrite it.
    static engine::Label* sCoinSpriteButtonLabel;

    static ShopCoinsListLayer* create();
    bool init() override;

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    void initIndicators();
    void initCoinSprite();
    void addFreeCoinsButton();
    void shiftElements();

    void onFreeCoinsButtonClick(engine::MenuItem* sender);
    void onBackButton(engine::MenuItem* sender);
    void onCloseButton(engine::MenuItem* sender);
    void keyBackClicked() override;

    void onEnter() override;
    void onExit() override;

private:
    engine::Label* balanceLabel_ = nullptr;
};

}  // namespace shop
