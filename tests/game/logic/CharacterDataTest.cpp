/*
 * Checks the daily reward and the pet's name on a sandboxed store. A reward depends on the clock
 * and on two stored values, the time of the last reward and its type, so the tests fix the clock
 * at one date after another, claim, and read the payments and stored values back. A name stays in
 * its CharacterData until saveData() writes it, which a second object reading the store makes
 * visible.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <vector>

#include "engine/core/Clock.h"
#include "game/app/SavedState.h"
#include "game/logic/CharacterData.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SavedStateSandbox.h"

namespace {

using logic::CharacterData;

// Noon of a local calendar day, far from any day boundary in every time zone's rules.
std::int64_t localNoon(int year, int month, int day) {
    std::tm date{};
    // std::tm counts years from 1900 and months from 0, so 2026, 3, 10 is stored as 126, 2, 10.
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    date.tm_hour = 12;
    // With -1 mktime works out daylight saving for the date itself; a plain 0 would move noon by
    // an hour in summer.
    date.tm_isdst = -1;
    return std::mktime(&date);
}

struct Date {
    int year, month, day;
};

class DailyRewardTest : public testing::Test {
protected:
    // The fixed time is global, so it is lifted here even after a failed test; later tests would
    // otherwise run on it.
    ~DailyRewardTest() override { engine::Clock::useSystemTime(); }

    int claimOn(Date date) {
        engine::Clock::fix(localNoon(date.year, date.month, date.day));
        return CharacterData::getAndConsumeDailyReward();
    }
    std::vector<int> claimsOn(std::initializer_list<Date> dates) {
        std::vector<int> paid;
        for (Date date : dates) paid.push_back(claimOn(date));
        return paid;
    }

    testing_support::SavedStateSandbox sandbox{TOBBLE_PACKAGE_DIR};
};

TEST_F(DailyRewardTest, FirstRewardEverIsFiftyAndIsRecorded) {
    // With no reward stored the gap counts as one day, so a first claim is not taken for a second
    // one on the same day.
    EXPECT_EQ(CharacterData::daysSinceLastReward(), 1);
    EXPECT_EQ(claimOn({2026, 3, 10}), 50);
    EXPECT_EQ(savedstate::get(savedstate::DAILY_REWARD_TYPE), 2);
    EXPECT_EQ(savedstate::get(savedstate::LAST_TIME_DAILY_REWARD_GIVEN), localNoon(2026, 3, 10));
}

TEST_F(DailyRewardTest, ConsecutiveDaysRiseThenStartOverOnTheFifth) {
    // The amount rises by 100 a day from 50 to 350, and the fifth day pays 50 again although no
    // day was missed.
    EXPECT_EQ(
        claimsOn({{2026, 3, 10}, {2026, 3, 11}, {2026, 3, 12}, {2026, 3, 13}, {2026, 3, 14}, {2026, 3, 15}}),
        (std::vector<int>{50, 150, 250, 350, 50, 150}));
}

TEST_F(DailyRewardTest, AMissedDayBreaksTheStreak) {
    EXPECT_EQ(claimsOn({{2026, 3, 10}, {2026, 3, 11}, {2026, 3, 13}}), (std::vector<int>{50, 150, 50}));
    EXPECT_EQ(savedstate::get(savedstate::DAILY_REWARD_TYPE), 2);
}

TEST_F(DailyRewardTest, SecondClaimOnTheSameDayPaysTenAndChangesNothing) {
    claimOn({2026, 3, 10});
    // Six hours after noon is later in seconds but still zero calendar days on.
    engine::Clock::fix(localNoon(2026, 3, 10) + 6 * 3600);
    EXPECT_EQ(CharacterData::daysSinceLastReward(), 0);
    EXPECT_EQ(CharacterData::getAndConsumeDailyReward(), CharacterData::SAME_DAY_REWARD);
    EXPECT_EQ(savedstate::get(savedstate::DAILY_REWARD_TYPE), 2);
    // The stored time stays at noon: the evening claim leaves the streak as the first one set it.
    EXPECT_EQ(savedstate::get(savedstate::LAST_TIME_DAILY_REWARD_GIVEN), localNoon(2026, 3, 10));
}

TEST_F(DailyRewardTest, StreakCarriesOverNewYearAndLeapDays) {
    EXPECT_EQ(claimsOn({{2027, 12, 30}, {2027, 12, 31}, {2028, 1, 1}}), (std::vector<int>{50, 150, 250}));
    // The long gap since 1 January starts the streak anew, so the second run begins at 50 in the
    // same store.
    EXPECT_EQ(claimsOn({{2028, 2, 28}, {2028, 2, 29}, {2028, 3, 1}}), (std::vector<int>{50, 150, 250}));
}

TEST_F(DailyRewardTest, SameCalendarDayAYearLaterIsALongGapNotTheSameDay) {
    claimOn({2026, 6, 1});
    engine::Clock::fix(localNoon(2027, 6, 1));
    // Comparing only day and month would give 0 here. No leap day lies between the dates, hence
    // 365.
    EXPECT_EQ(CharacterData::daysSinceLastReward(), 365);
    EXPECT_EQ(CharacterData::getAndConsumeDailyReward(), 50);
}

TEST_F(DailyRewardTest, UnknownStoredTypeStartsTheStreakAgain) {
    claimOn({2026, 3, 10});
    savedstate::set(savedstate::DAILY_REWARD_TYPE, 9);
    testing_support::LogCapture log;
    // The day before was claimed, so 150 would be due; the unknown type 9 brings it back to 50 and
    // logs one problem.
    EXPECT_EQ(claimOn({2026, 3, 11}), 50);
    EXPECT_EQ(log.problemCount(), 1u);
    EXPECT_EQ(savedstate::get(savedstate::DAILY_REWARD_TYPE), 2);
}

class CharacterNameTest : public testing::Test {
protected:
    testing_support::SavedStateSandbox sandbox{TOBBLE_PACKAGE_DIR};
};

TEST_F(CharacterNameTest, FreshStoreNamesThePetTobbleAndEmptyNamesAreIgnored) {
    CharacterData pet;
    EXPECT_EQ(pet.getName(), "Tobble");
    pet.setName("");
    EXPECT_EQ(pet.getName(), "Tobble");
}

TEST_F(CharacterNameTest, NameIsKeptAcrossARestartOnceSaved) {
    CharacterData pet;
    pet.setName("Бублик");
    // A new object reads the store, which the change made in pet has not reached yet.
    EXPECT_EQ(CharacterData().getName(), "Tobble");
    pet.saveData();
    // The name is read again from disk, which also shows that its multi-byte letters survive the
    // file.
    sandbox.restart();
    EXPECT_EQ(CharacterData().getName(), "Бублик");
}

}  // namespace
