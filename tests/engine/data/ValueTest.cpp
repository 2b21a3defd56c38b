/*
 * Checks loosely typed values and the dictionary and array that hold them. A table of inputs runs
 * through the scalar getters to pin down how text, numbers and flags turn into one another. The
 * other tests build small containers and look at sharing, key order, deep copies and bad indexes.
 * A lookup that finds nothing, or finds the wrong kind of container, is expected to give null or
 * an empty result rather than fail.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/data/Array.h"
#include "engine/data/Dictionary.h"
#include "engine/data/Value.h"

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Value;

// One input and the answer expected from each getter. Rows are filled by position, so the order of
// the fields matters.
struct Conversion {
    Value value;
    std::string text;
    int integer;
    double real;
    bool flag;
};

TEST(Value, ConvertsLenientlyBetweenTypes) {
    // Text counts up to the first character that is no longer part of a number: "42abc" gives 42
    // and "abc" gives 0. The flag is judged apart from the number, so "true" is 0 as an integer
    // yet true as a flag. Numbers too large for an int stop at its maximum, while asDouble keeps
    // 99999999999.
    const Conversion cases[] = {
        {Value(), "", 0, 0, false},
        {Value("42abc"), "42abc", 42, 42, true},
        {Value("  -7.9"), "  -7.9", -7, -7.9, true},
        {Value("abc"), "abc", 0, 0, false},
        {Value("true"), "true", 0, 0, true},
        {Value("YES"), "YES", 0, 0, true},
        {Value("false"), "false", 0, 0, false},
        {Value("0"), "0", 0, 0, false},
        {Value("99999999999"), "99999999999", std::numeric_limits<int>::max(), 99999999999.0, true},
        {Value(-12), "-12", -12, -12, true},
        {Value(0), "0", 0, 0, false},
        {Value(2.75), "2.75", 2, 2.75, true},
        {Value(-2.75), "-2.75", -2, -2.75, true},
        {Value(1e300), "1e+300", std::numeric_limits<int>::max(), 1e300, true},
        {Value(std::nan("")), "nan", 0, std::nan(""), true},
        {Value(true), "true", 1, 1, true},
        {Value(false), "false", 0, 0, false},
        {Value(Dictionary::create()), "", 0, 0, false},
        {Value(Array::create()), "", 0, 0, false},
    };
    for (const Conversion& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value.asString(), c.text);
        EXPECT_EQ(c.value.asInt(), c.integer);
        // NaN equals nothing, not even itself, so that row would fail an ordinary comparison.
        if (std::isnan(c.real)) {
            EXPECT_TRUE(std::isnan(c.value.asDouble()));
        } else {
            EXPECT_DOUBLE_EQ(c.value.asDouble(), c.real);
        }
        EXPECT_EQ(c.value.asBool(), c.flag);
    }
    EXPECT_EQ(Value("-99999999999999999999").asInt64(), std::numeric_limits<std::int64_t>::min());
    // 2 to the power 40 does not fit in 32 bits, so a detour through int would show here.
    EXPECT_EQ(Value(int64_t{1} << 40).asInt64(), int64_t{1} << 40);
}

TEST(Value, ContainersAreSharedNotCopied) {
    Dictionary* catalogue = Dictionary::create();
    Dictionary* item = Dictionary::create();
    item->set("IsLocked", "true");
    catalogue->set("item", item);

    // Copying the value copies only the reference, so the write through held shows up in the
    // catalogue.
    Value held = *catalogue->find("item");
    held.asDictionary()->set("IsLocked", "false");
    EXPECT_EQ(catalogue->dictionaryForKey("item")->stringForKey("IsLocked"), "false");
    EXPECT_EQ(held.asArray(), nullptr);
    EXPECT_EQ(catalogue->arrayForKey("item"), nullptr);
    EXPECT_EQ(catalogue->dictionaryForKey("missing"), nullptr);
}

TEST(Dictionary, KeepsInsertionOrderThroughReplaceAndRemove) {
    Dictionary* dictionary = Dictionary::create();
    for (const char* key : {"c", "a", "d", "b"}) dictionary->set(key, key);
    dictionary->set("a", 1);  // replacing keeps the place
    EXPECT_TRUE(dictionary->remove("c"));
    EXPECT_FALSE(dictionary->remove("c"));
    dictionary->set("c", 2);  // a removed key comes back at the end

    EXPECT_EQ(dictionary->keys(), (std::vector<std::string>{"a", "d", "b", "c"}));
    // The index must follow the entries that moved up after the removal.
    for (const auto& entry : *dictionary) EXPECT_EQ(dictionary->find(entry.key), &entry.value);
    EXPECT_EQ(dictionary->stringForKey("a"), "1");
    EXPECT_EQ(dictionary->stringForKey("zzz"), "");
    EXPECT_EQ(dictionary->find("zzz"), nullptr);
}

TEST(Dictionary, DeepCopySharesNothingAndComparesEqual) {
    Dictionary* original = Dictionary::create();
    Array* list = Array::create();
    Dictionary* inner = Dictionary::create();
    inner->set("flag", "true");
    list->push(inner);
    original->set("list", list);
    original->set("n", 3);

    Dictionary* copy = original->deepCopy();
    EXPECT_TRUE(*copy == *original);
    // The write goes two levels down, so inner keeps "true" only if nested containers were copied
    // as well.
    copy->arrayForKey("list")->at(0).asDictionary()->set("flag", "false");
    EXPECT_EQ(inner->stringForKey("flag"), "true");
    EXPECT_FALSE(*copy == *original);

    Dictionary* reordered = Dictionary::create();
    reordered->set("n", 3);
    // The same entries as the original, with "n" now ahead of "list", so nothing but the order can
    // make the two differ.
    reordered->set("list", list);
    EXPECT_FALSE(*reordered == *original);  // order is part of a dictionary's content
}

TEST(Array, OutOfRangeAccessIsHarmless) {
    Array* array = Array::create();
    array->push("a");
    array->push(2);
    array->push(3.5);
    // Leaves "a" and 3.5, so index 1 now reads 3.5. Removing index 7 changes nothing, and reading
    // index 2, one past the end, gives an empty value.
    array->removeAt(1);
    array->removeAt(7);
    ASSERT_EQ(array->size(), 2u);
    EXPECT_EQ(array->at(1).asDouble(), 3.5);
    EXPECT_TRUE(array->at(2).isEmpty());
}

}  // namespace
