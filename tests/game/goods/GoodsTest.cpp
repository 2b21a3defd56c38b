/*
 * Checks how Goods turns a catalogue file into records grouped by category, how unlocks are kept,
 * and what eating a good does to the pet. The GoodsTest cases read a fixture package through a
 * sandbox and build a new Goods whenever the files have to be read again, because an existing
 * object keeps the records it was filled with. An unlock travels through Goods.plist in the
 * sandbox folder and shows in the next Goods built. Table rows run one ahead of record indexes,
 * since row 0 is a spacer. The last test writes its own small package to try out bad prices.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/data/Dictionary.h"
#include "engine/data/FileUtils.h"
#include "engine/data/PropertyList.h"
#include "game/logic/Goods.h"
#include "game/logic/LevelData.h"
#include "game/logic/indicator/IndicatorManager.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SavedStateSandbox.h"

namespace {

namespace fs = std::filesystem;

// The fixture lists Juice (drink), Apple and Mango (fruits), Elixir and Tonic (potions) as goods
// 1, 2, 5, 3 and 4, and a sixth good in a category that does not exist.
class GoodsTest : public testing::Test {
protected:
    // Builds a new object per call, so the unlock file counts as it stands at that moment. A test
    // that writes the file has to do so before calling this.
    Goods goods() { return Goods(Goods::ImagePath.c_str(), Goods::FILE_NAME); }
    fs::path unlockFile() const { return sandbox.folder() / "Goods.plist"; }
    // ASSERT_TRUE needs a void function, and on failure it leaves just this helper, so the calling
    // test runs on.
    void writeUnlockFile(const std::string& itemNumber) {
        engine::Dictionary* unlocked = engine::Dictionary::create();
        // The key is the good's item number, not its row or index, and "-1" is the value that
        // UnlockItem itself writes.
        unlocked->set(itemNumber, "-1");
        ASSERT_TRUE(engine::plist::writeToFile(unlocked, unlockFile().string()));
    }

    testing_support::SavedStateSandbox sandbox{std::string(TOBBLE_TEST_FIXTURES) + "/package"};
};

TEST_F(GoodsTest, RecordsAreFilledFromTheCatalogueByCategoryInItemOrder) {
    // The capture has to exist before the catalogue is built, because good 6 is reported while the
    // records are being filled.
    testing_support::LogCapture log;
    Goods catalogue = goods();
    EXPECT_TRUE(log.contains("good 6 has category 7"));

    ASSERT_EQ(catalogue.GetCategoriesSize(6), 2);
    const VisibleElements* tonic = catalogue.GetDescription(6, 1);
    ASSERT_NE(tonic, nullptr);
    EXPECT_EQ(tonic->name, "Tonic");
    EXPECT_EQ(tonic->itemNumber, 4);
    EXPECT_EQ(tonic->category, 6);
    // 300 is 256 + 44, so the record holds 44.
    EXPECT_EQ(tonic->fun, 300 % 256);  // the low 8 bits
    EXPECT_EQ(tonic->energy, 60);
    EXPECT_EQ(tonic->experience, 3);
    EXPECT_EQ(tonic->price, 45);
    EXPECT_EQ(tonic->unlockPrice, 90);
    EXPECT_EQ(tonic->unlockLevel, 4);
    EXPECT_EQ(tonic->energyDescription, " energy");
    // The record holds the resolved path, so the expected value goes through the same lookup and
    // does not depend on where the package lies.
    EXPECT_EQ(tonic->picturePath,
              engine::FileUtils::shared().fullPathForFilename("shop/temp_goods/Tonic.png"));
    // Apple is good 2 and Mango good 5. They end up side by side at indexes 0 and 1 although the
    // potions, goods 3 and 4, are numbered between them.
    EXPECT_EQ(catalogue.GetDescription(1, 0)->name, "Apple");
    EXPECT_EQ(catalogue.GetDescription(1, 1)->name, "Mango");
}

TEST_F(GoodsTest, CategoryAndIndexBounds) {
    Goods catalogue = goods();
    struct Case {
        int category;
        int size;
    };
    // Categories 0 to 6 exist. An existing but empty one such as 2 answers 0, while -1 is kept for
    // a number that is no category.
    for (Case c : {Case{-1, -1}, Case{0, 1}, Case{1, 2}, Case{2, 0}, Case{6, 2}, Case{7, -1}}) {
        EXPECT_EQ(catalogue.GetCategoriesSize(c.category), c.size) << "category " << c.category;
    }
    // Category 1 has two records, so 2 is the first index past its end.
    EXPECT_EQ(catalogue.GetDescription(1, 2), nullptr);
    EXPECT_EQ(catalogue.GetDescription(1, -1), nullptr);
    EXPECT_EQ(catalogue.GetDescription(7, 0), nullptr);
}

TEST_F(GoodsTest, TableRowsStartWithASpacerShowingTheFirstRecord) {
    Goods catalogue = goods();
    struct Case {
        int category;
        int row;
        const char* name;  // null: no row
    };
    // A category with n records has n + 1 rows: row 0 repeats record 0 and row r shows record r -
    // 1. For category 1 that makes Apple, Apple, Mango and then null at row 3. An empty category
    // does not get the spacer row either.
    for (Case c : {Case{1, 0, "Apple"}, Case{1, 1, "Apple"}, Case{1, 2, "Mango"}, Case{1, 3, nullptr},
                   Case{1, -1, nullptr}, Case{2, 0, nullptr}, Case{7, 0, nullptr}}) {
        const VisibleElements* record = catalogue.GetRowDescription(c.category, c.row);
        if (c.name) {
            ASSERT_NE(record, nullptr) << c.category << "/" << c.row;
            EXPECT_EQ(record->name, c.name) << c.category << "/" << c.row;
        } else {
            EXPECT_EQ(record, nullptr) << c.category << "/" << c.row;
        }
    }
}

TEST_F(GoodsTest, UnlockFileEntryLiftsTheLevel) {
    writeUnlockFile("5");
    // The temporary Goods lives until the end of the full expression, so the record must be read
    // in the same statement that fetches it.
    EXPECT_EQ(goods().GetDescription(1, 1)->unlockLevel, 0);  // Mango says level 10
    EXPECT_EQ(goods().GetDescription(6, 1)->unlockLevel, 4);
}

TEST_F(GoodsTest, UnlockingWritesTheGoodsItemNumberForNextTime) {
    Goods catalogue = goods();
    // UnlockItem takes a table row, so row 1 is record 0 and row 2 is record 1.
    catalogue.UnlockItem(6, 1);                                 // Elixir, good 3
    catalogue.UnlockItem(6, 2);                                 // Tonic, good 4
    EXPECT_EQ(catalogue.GetDescription(6, 1)->unlockLevel, 4);  // this object keeps its records

    engine::Dictionary* written = engine::plist::dictionaryFromFile(unlockFile().string());
    ASSERT_NE(written, nullptr);
    // The second unlock adds to the file and keeps the entry of the first.
    EXPECT_EQ(written->keys(), (std::vector<std::string>{"3", "4"}));
    EXPECT_EQ(written->stringForKey("4"), "-1");
    EXPECT_EQ(goods().GetDescription(6, 1)->unlockLevel, 0);
}

TEST_F(GoodsTest, UnlockingOutOfRangeWritesNothing) {
    Goods catalogue = goods();
    // Row 0 is the spacer, row 3 lies past the two potions in rows 1 and 2, and 7 and -1 are no
    // categories.
    for (auto [category, row] : {std::pair{6, 0}, std::pair{6, 3}, std::pair{7, 1}, std::pair{-1, 1}}) {
        catalogue.UnlockItem(category, row);
    }
    EXPECT_FALSE(fs::exists(unlockFile()));
}

TEST_F(GoodsTest, MissingCatalogueOffersNothing) {
    testing_support::LogCapture log;
    Goods catalogue(Goods::ImagePath.c_str(), "Missing.plist");
    EXPECT_EQ(catalogue.GetCategoriesSize(0), -1);
    EXPECT_GE(log.problemCount(), 1u);
}

class GoodsEffectTest : public testing::Test {
protected:
    testing_support::SavedStateSandbox sandbox;
    testing_support::Harness harness;
};

TEST_F(GoodsEffectTest, EatingAddsEachEffectClampedAndTheExperience) {
    using common::indicator::IndicatorType;
    auto* meters = logic::indicator::IndicatorManager::shared();
    // Chosen so that the snack overshoots three meters: 90 + 20, 70 + 35 and 100 + 5 all stop at
    // 100. Energy gets 0 and stays at 50.
    const std::pair<IndicatorType, double> before[] = {{IndicatorType::FUN, 90},
                                                       {IndicatorType::SATIETY, 70},
                                                       {IndicatorType::ENERGY, 50},
                                                       {IndicatorType::HEALTH, 100}};
    for (auto [type, value] : before) meters->getIndicatorForType(type)->setValue(value);
    logic::LevelData::shared()->setExp(0);

    VisibleElements snack;
    snack.fun = 20;
    snack.satiety = 35;
    snack.energy = 0;
    snack.health = 5;
    snack.experience = 3;
    Goods::ApplyEffects(snack);

    EXPECT_DOUBLE_EQ(meters->getIndicatorForType(IndicatorType::FUN)->getValue(), 100);
    EXPECT_DOUBLE_EQ(meters->getIndicatorForType(IndicatorType::SATIETY)->getValue(), 100);
    EXPECT_DOUBLE_EQ(meters->getIndicatorForType(IndicatorType::ENERGY)->getValue(), 50);
    EXPECT_DOUBLE_EQ(meters->getIndicatorForType(IndicatorType::HEALTH)->getValue(), 100);
    EXPECT_EQ(logic::LevelData::shared()->getExp(), 3);
}

}  // namespace

namespace {

// An edited package must not make a good pay its buyer: a price that is no whole number of coins
// is reported and free.
TEST(GoodsPriceTest, APriceThatIsNoWholeNumberOfCoinsIsReportedAndFree) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path package =
        fs::temp_directory_path() / ("tobble-goods-prices-" + std::to_string(::getpid()));
    fs::create_directories(package / "shop/temp_goods");
    engine::Dictionary* catalogue = engine::Dictionary::create();
    catalogue->set("NumberOfGoods", "3");
    catalogue->set("NumberOfCategories", "7");
    // Price and unlock price of goods 1 to 3. "-50", "NaN", "5000000" and "1e3" are reported,
    // while "10" and "12" are taken as they are, which gives the four log lines expected below.
    const std::pair<const char*, const char*> prices[] = {{"-50", "NaN"}, {"5000000", "10"}, {"12", "1e3"}};
    for (int j = 1; j <= 3; ++j) {
        const std::string n = std::to_string(j);
        catalogue->set("GoodType_" + n, "0");
        catalogue->set("Name_" + n, "Good " + n);
        catalogue->set("PriceValue_" + n, prices[j - 1].first);
        catalogue->set("UnlockPriceValue_" + n, prices[j - 1].second);
    }
    ASSERT_TRUE(engine::plist::writeToFile(catalogue, (package / "shop/temp_goods/Goods.plist").string()));
    {
        // The inner block ends the sandbox, the capture and the goods before the package folder
        // they were built on is deleted.
        testing_support::SavedStateSandbox sandbox{package.string()};
        testing_support::LogCapture log;
        Goods goods(Goods::ImagePath.c_str(), Goods::FILE_NAME);
        ASSERT_EQ(goods.GetCategoriesSize(0), 3);
        EXPECT_EQ(goods.GetDescription(0, 0)->price, 0);
        EXPECT_EQ(goods.GetDescription(0, 0)->unlockPrice, 0);
        EXPECT_EQ(goods.GetDescription(0, 1)->price, 0);
        EXPECT_EQ(goods.GetDescription(0, 1)->unlockPrice, 10);
        EXPECT_EQ(goods.GetDescription(0, 2)->price, 12);
        EXPECT_EQ(log.problemCount(), 4u) << "one line each";
    }
    fs::remove_all(package);
}

}  // namespace
