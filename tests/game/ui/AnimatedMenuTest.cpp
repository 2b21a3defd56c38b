#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Platform.h"
#include "engine/scene/Layer.h"
#include "game/ui/AnimatedMenu.h"
#include "tests/support/Harness.h"
#include "tests/support/SavedStateSandbox.h"

namespace {

class FixedDpi : public engine::Platform {
public:
    explicit FixedDpi(float dpi) : dpi_(dpi) {}
    float dotsPerInch() const override { return dpi_; }

private:
    float dpi_;
};

// An entry that counts its preview's frame steps.
class CountingEntry : public GameObject {
public:
    using GameObject::GameObject;
    void Update(float dt) override {
        ++steps;
        seconds += dt;
    }
    int steps = 0;
    float seconds = 0;
};

class AnimatedMenuTest : public testing::Test {
protected:
    ~AnimatedMenuTest() override { engine::setPlatform(nullptr); }

    void useDpi(float dpi) {
        platform = std::make_unique<FixedDpi>(dpi);
        engine::setPlatform(platform.get());
    }
    // `count` entries pushed into the menu, in order.
    void push(AnimatedMenu& menu, int count) {
        for (int i = 0; i < count; ++i) {
            entries.push_back(std::make_unique<CountingEntry>("Game " + std::to_string(i), owner));
            menu.PushItem(entries.back().get());
        }
    }

    testing_support::SavedStateSandbox sandbox{TOBBLE_PACKAGE_DIR};
    testing_support::Harness harness;
    std::unique_ptr<FixedDpi> platform;
    engine::Retained<engine::Layer> owner = engine::Layer::create();
    std::vector<std::unique_ptr<CountingEntry>> entries;
};

TEST_F(AnimatedMenuTest, ColumnsAreAboutOnePointTwoInchesWideAndAtLeastThree) {
    struct Case {
        float width, dpi;
        int columns;
    };
    const Case cases[] = {
        {540, 160, 3},                  // a narrow phone: three columns of 180 points
        {540, 100, 4},                  // 120-point columns: four fit
        {540, 40, 11},  {360, 100, 3},  // exactly three columns' width still counts as narrow
        {1080, 240, 3},                 // 3.75 columns of 288 points: truncated
        {1080, 200, 4},
    };
    for (const Case& c : cases) {
        useDpi(c.dpi);
        AnimatedMenu menu({c.width / 2, 400}, {c.width, 800});
        EXPECT_EQ(menu.columns(), c.columns) << c.width << " at " << c.dpi;
        EXPECT_FLOAT_EQ(menu.cellSize().width, c.width / c.columns);
        EXPECT_FLOAT_EQ(menu.cellSize().height, 1.1f * c.width / c.columns);
    }
}

TEST_F(AnimatedMenuTest, PutItemsFillsRowsTopDownAndFitsEachIntoItsCell) {
    useDpi(160);
    AnimatedMenu menu({270, 432}, {540, 864});
    push(menu, 7);
    for (auto& entry : entries) entry->setVisible(false);
    menu.PutItems();
    ASSERT_EQ(menu.rows().size(), 3u);
    EXPECT_EQ(menu.rows()[2].size(), 1u);
    EXPECT_EQ(menu.firstCellCentre(), engine::Vec2(90, 765));  // truncated: 864 - 99
    for (int i = 0; i < 7; ++i) {
        const GameObject& entry = *entries[i];
        EXPECT_FLOAT_EQ(entry.getPositionX(), 90 + (i % 3) * 180) << i;
        EXPECT_FLOAT_EQ(entry.getPositionY(), 765 - (i / 3) * 198) << i;
        // The 200-point button into 144 × 158.4, aspect kept.
        EXPECT_FLOAT_EQ(entry.GetMount()->scaleX(), 0.72f);
        EXPECT_TRUE(entry.GetMount()->isVisible());
    }
    menu.Hide();
    for (auto& entry : entries) EXPECT_FALSE(entry->GetMount()->isVisible());

    // Nine entries on a narrow phone: three rows of three.
    AnimatedMenu nine({270, 432}, {540, 864});
    entries.clear();
    push(nine, 9);
    nine.PutItems();
    ASSERT_EQ(nine.rows().size(), 3u);
    for (const auto& row : nine.rows()) EXPECT_EQ(row.size(), 3u);
}

TEST_F(AnimatedMenuTest, ChoiceIsTheEntryWhoseCellMiddleHoldsThePoint) {
    useDpi(160);
    AnimatedMenu menu({270, 432}, {540, 864});
    push(menu, 8);
    menu.PutItems();
    EXPECT_EQ(menu.ChoosedIndex({270, 567}), 4);
    EXPECT_EQ(menu.ChoosedIndex({90 + 71, 765 - 78}), 0);  // inside 0.8 of the cell
    EXPECT_EQ(menu.ChoosedIndex({90 + 73, 765}), -1);      // in the cell's margin
    EXPECT_EQ(menu.ChoosedIndex({450, 369}), -1);          // the empty ninth cell
    EXPECT_EQ(menu.ChoosedIndex({270, 369}), 7);
    EXPECT_EQ(AnimatedMenu({0, 0}, {540, 864}).ChoosedIndex({90, 765}), -1);
}

TEST_F(AnimatedMenuTest, RowsFollowTheDragAsOneBlockAndSpringBack) {
    useDpi(160);
    AnimatedMenu menu({270, 432}, {540, 864});
    push(menu, 9);
    menu.PutItems();
    auto columnY = [&](int row) { return entries[row * 3]->getPositionY(); };
    auto keepsBlock = [&] {
        for (int i = 1; i < 9; ++i) {
            EXPECT_NEAR(entries[i]->getPositionY(), columnY(0) - (i / 3) * 198, 0.01f) << i;
        }
    };
    const float dt = testing_support::Harness::kFrameTime;

    // At rest the last row floats above the bottom (270 points), the first touches the top: the
    // bottom spring pulls the block down until both ends pull equally, half-way.
    menu.Update(dt);
    EXPECT_FLOAT_EQ(menu.bottomOvershoot(), 270);
    EXPECT_FLOAT_EQ(menu.topOvershoot(), 0);
    EXPECT_LT(menu.rowSpeeds()[0], 0);
    for (int frame = 0; frame < 900; ++frame) menu.Update(dt);
    EXPECT_NEAR(columnY(0), 765 - 135, 1);
    EXPECT_NEAR(menu.rowSpeeds()[0], 0, 0.5f);
    keepsBlock();

    // A drag upwards moves the block up; the drag lasts one update.
    const float before = columnY(0);
    for (int frame = 0; frame < 10; ++frame) {
        menu.ChangePosition(3000);
        menu.Update(dt);
    }
    EXPECT_GT(columnY(0), before + 100);
    keepsBlock();
    for (int frame = 0; frame < 900; ++frame) menu.Update(dt);
    EXPECT_NEAR(columnY(0), 765 - 135, 1);
    keepsBlock();

    // Every entry took its frame step with every update.
    for (auto& entry : entries) {
        EXPECT_EQ(entry->steps, 1811);
        EXPECT_NEAR(entry->seconds, 1811 * dt, 1e-3f);
    }
}

// Each title alone would fit its own cell: "Sudoku" large, a long Russian title tiny beside it.
TEST_F(AnimatedMenuTest, TheTitlesOfARowShareOneSizeThatTheLongestFitsIn) {
    useDpi(160);
    AnimatedMenu menu({270, 432}, {540, 864});
    for (const char* title : {"Sudoku", "Фруктовый ниндзя", "Basketball", "Download"}) {
        entries.push_back(std::make_unique<CountingEntry>(title, owner));
        menu.PushItem(entries.back().get());
    }
    menu.PutItems();
    ASSERT_EQ(menu.rows().size(), 2u);
    // Scrolling moves the titles along without fitting each anew.
    menu.ChangePosition(-300);
    for (int frame = 0; frame < 10; ++frame) menu.Update(1.0f / 30);
    for (const auto& row : menu.rows()) {
        const float scale = row.front()->titleLabel()->scaleX();
        for (const GameObject* entry : row) {
            const VisualObject<engine::Label>* title = entry->titleLabel();
            EXPECT_FLOAT_EQ(title->scaleX(), scale) << title->string();
            const float button = VisualObject<engine::Sprite>::GetRealSize(entry->GetMount()).width;
            EXPECT_LE(VisualObject<engine::Label>::GetRealSize(title).width, button + 0.01f)
                << title->string();
        }
    }
    EXPECT_NE(menu.rows()[0].front()->titleLabel()->scaleX(), menu.rows()[1].front()->titleLabel()->scaleX())
        << "each row its own size";
}

TEST_F(AnimatedMenuTest, EntryCarriesItsTitleUnderTheButton) {
    CountingEntry entry("Sudoku", owner);
    ASSERT_NE(entry.GetMount(), nullptr);
    ASSERT_NE(entry.titleLabel(), nullptr);
    EXPECT_EQ(entry.GetMount()->parent(), owner.get());
    EXPECT_EQ(entry.titleLabel()->parent(), owner.get());
    EXPECT_EQ(entry.titleLabel()->string(), "Sudoku");

    entry.FitToRectangle({200, 300}, 100, 100, false);
    // The strip under the button: centred 0.65 of its height below its centre, 0.3 of it high.
    EXPECT_FLOAT_EQ(entry.titleLabel()->position().x, 200);
    EXPECT_FLOAT_EQ(entry.titleLabel()->position().y, 300 - 65);
    const engine::Size title = VisualObject<engine::Label>::GetRealSize(entry.titleLabel());
    EXPECT_LE(title.width, 100.01f);
    EXPECT_LE(title.height, 30.01f);

    entry.setOffsetY(-20);
    EXPECT_FLOAT_EQ(entry.getPositionY(), 280);
    EXPECT_FLOAT_EQ(entry.titleLabel()->position().y, 280 - 65);

    entry.setVisible(false);
    EXPECT_FALSE(entry.GetMount()->isVisible());
    EXPECT_TRUE(entry.titleLabel()->isVisible());

    engine::Node* elsewhere = engine::Node::create();
    entry.AddToLayer(elsewhere);
    EXPECT_EQ(entry.GetMount()->parent(), elsewhere);
    entry.RemoveFromParent();
    EXPECT_EQ(entry.GetMount()->parent(), nullptr);
    EXPECT_EQ(entry.titleLabel()->parent(), nullptr);
}

}  // namespace
