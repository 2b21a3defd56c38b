#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/TableView.h"

namespace shop {

// Two ways to coins without paying: playing the mini-games, or watching a rewarded video, whose
// coins the host credits when it has been watched.
class ShopFreeCoinsLayer : public engine::Layer,
                           public engine::TableViewDataSource,
                           public engine::TableViewDelegate {
public:
    // The spacer at index 0, the mini-games at 1 and the video at 2. tableCellAtIndex tests for
    // these numbers directly, so a new row needs a change there as well.
    static constexpr int ROW_COUNT = 3;
    static constexpr engine::Size SPACER_ROW_SIZE{540, 10};
    static constexpr engine::Size ROW_SIZE{540, 90};
    static constexpr float FREE_HEIGHT = 180;
    static constexpr const char* DIVIDER_PICTURE = "shop/temp_goods/ShopDivider.png";
    static constexpr const char* CAPTION_FONT = "fonts/FoodTitle.fnt";
    static constexpr const char* MINI_GAMES_BUTTON_PICTURE = "freecoins/PlayMiniGames.png";
    static constexpr const char* VIDEO_BUTTON_PICTURE = "freecoins/WatchAds.png";
    static constexpr const char* COIN_PICTURE = "shop/temp_goods/PictShopCoin.png";

    static ShopFreeCoinsLayer* create();
    bool init() override;
    void initShopListUI();

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

    void onMinigamesButtonClick(engine::MenuItem* sender);
    void onVideoButtonClick(engine::MenuItem* sender);
    void onBackButtonClick(engine::MenuItem* sender);
    void onCoinsPlusButton(engine::MenuItem* sender);
    void update(float dt) override;
    void onBackButton(engine::MenuItem* sender) { onBackButtonClick(sender); }
    void keyBackClicked() override;

private:
    // The row's caption, ending `right` points from the row's left edge at most.
    void addCaption(engine::Node* cell, bool video, float right);

    int shownBalance_ = 0;
};

}  // namespace shop
