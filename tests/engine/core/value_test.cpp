/*
 * Checks how a Value turns text and numbers into other types, and how a Dictionary keeps its
 * order. Conversions give a usable result for any input tried here: the leading number, the
 * nearest limit of the range, or 0.
 */
#include "engine/core/value.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>

namespace engine {
namespace {

TEST(Value, TextReadsAsANumberByItsLeadingDigits)
{
    // The integer and the real are read separately: "2e3" gives 2, stopping at the e, but 2000 as
    // a real. Text whose real would not be finite, such as "1e999", gives 0 there. The flag is
    // false for empty text, "0" and "false", and true for the rest, even where the number is 0.
    const struct {
        const char* text;
        int integer;
        float real;
        bool flag;
    } cases[] = {
        {"12", 12, 12, true},
        {" -3.75px", -3, -3.75F, true},
        {"+.5", 0, 0.5F, true},
        {"1,5", 1, 1, true},
        {"2e3", 2, 2000, true},
        {"", 0, 0, false},
        {"0", 0, 0, false},
        {"false", 0, 0, false},
        {"automatic", 0, 0, true},
        {"nan", 0, 0, true},
        {"-inf", 0, 0, true},
        {"1e999", 1, 0, true},
        {"4000000000", INT_MAX, 4e9F, true},
        {"-100000000000000000000", INT_MIN, -1e20F, true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.text);
        const Value value(expected.text);
        EXPECT_EQ(value.asInt(), expected.integer);
        EXPECT_EQ(value.asFloat(), expected.real);
        EXPECT_EQ(value.asBool(), expected.flag);
    }
}

TEST(Value, NumbersConvertWithoutWrappingOrNoise)
{
    EXPECT_EQ(Value(-2.9).asInt(), -2);
    EXPECT_EQ(Value(1e300).asInt(), INT_MAX);
    EXPECT_EQ(Value(std::nan("")).asInt(), 0);
    EXPECT_EQ(Value(0.1F).asString(), "0.1");
    EXPECT_EQ(Value(0.1F).asFloat(), 0.1F);
    // Unlike the text "-inf", an infinity stored as a number stays one.
    EXPECT_TRUE(std::isinf(Value(INFINITY).asFloat()));
}

TEST(Dictionary, KeepsInsertionOrderThroughReplacingAndRemoving)
{
    Dictionary parts{{"tire", 1}, {"body", 2}, {"engine", 3}};
    parts.set(7, "seven");
    // Replacing keeps the entry's place, while removing and setting again moves it to the end. The
    // number 7 becomes the key "7" and can be looked up either way.
    parts.set("tire", 10);
    parts.remove("body");
    parts.remove("missing");
    parts.set("body", 20);

    std::vector<std::string> entries;
    for (const DictionaryEntry& entry : parts)
        entries.push_back(entry.key + "=" + parts.get(entry.key).asString());
    EXPECT_THAT(entries, testing::ElementsAre("tire=10", "engine=3", "7=seven", "body=20"));
    EXPECT_EQ(parts.get(7).asString(), "seven");
    EXPECT_TRUE(parts.get("missing").asDictionary().get("deeper").isNull());
}

} // namespace
} // namespace engine
