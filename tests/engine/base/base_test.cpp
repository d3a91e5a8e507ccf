/*
 * Checks the small value types and functions of the engine's base: number and text formatting,
 * dates, angles, rounding, random draws and the ordered map. Each test stands alone and shares no
 * state with the others. The expected values lean towards the edges, such as halves, float noise,
 * broken bytes and impossible dates.
 */
#include <gtest/gtest.h>

#include "engine/base/date_time.h"
#include "engine/base/format.h"
#include "engine/base/maths.h"
#include "engine/base/ordered_map.h"
#include "engine/base/random.h"
#include "engine/base/whole_numbers.h"

namespace brinehold {
namespace {

TEST(Format, NumbersRoundHalvesAwayFromZeroAtSevenDigits) {
    // The float nearest to 1.005 lies slightly below it and would round to 1.00. Taken to seven
    // digits first it is 1.005 again, and the half then goes up to 1.01. A negative that rounds to
    // zero loses its sign, and a whole number such as 2147483647 keeps all its digits.
    const std::pair<std::string, std::string> cases[] = {
        {format_fixed(1234.5f, 2), "1234.50"},   {format_fixed(2.5f, 0), "3"},
        {format_fixed(-2.5f, 0), "-3"},          {format_fixed(1.005f, 2), "1.01"},
        {format_fixed(0.996f, 2), "1.00"},       {format_fixed(-0.001f, 2), "0.00"},
        {format_fixed(0.005f, 2), "0.01"},       {format_fixed(0, 0), "0"},
        {format_grouped(999.5f), "1,000"},       {format_grouped(-123456.0f, 2), "-123,456.00"},
        {format_grouped(12500, 2), "12,500.00"}, {format_grouped(2147483647), "2,147,483,647"},
        {format_trimmed(1.5f, 5), "1.5"},        {format_float(150), "150"},
        {format_float(0.1f + 0.2f), "0.3"},      {format_padded(-7), "-07"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, Utf8SurvivesAndBrokenBytesAreReplaced) {
    EXPECT_EQ(encode_utf8(decode_utf8("Åse’s ⚓ 🐟")), "Åse’s ⚓ 🐟");
    // 0xff can never begin a character and is replaced alone. 0xe2 0x9a is a three-byte character
    // cut short, and the two bytes together give one replacement.
    EXPECT_EQ(decode_utf8("a\xff\xe2\x9a"), U"a\ufffd\ufffd");
    // ÷ sits among the lowercase Latin letters, 0x20 above ×, so a plain shift of that range would
    // wrongly change it.
    EXPECT_EQ(to_upper("smørrebrød ÷ 2"), "SMØRREBRØD ÷ 2");
}

TEST(DateTime, ReadsItsOwnTextsAndTheCommonLocalOnes) {
    const DateTime time{2026, 6, 25, 15, 4, 5};
    for (const char* text : {"2026-06-25T15:04:05", "6/25/2026 3:04:05 PM", "25/06/2026 15:04:05",
                             "25.06.2026 15:04:05", "2026/06/25 15:04:05", "Thursday, June 25, 2026 3:04:05 PM"})
        EXPECT_EQ(DateTime::parse(text), time) << text;
    for (const DateTime other : {DateTime{}, time + TimeSpan{70}}) EXPECT_EQ(DateTime::parse(other.text()), other);
    EXPECT_EQ(time.long_date(), "Thursday, June 25, 2026");
    // With dots the day comes first and with AM or PM the month does, so both of these are the
    // first of June. 12:30 AM is half past midnight.
    EXPECT_EQ(DateTime::parse("01.06.2026"), DateTime(2026, 6, 1));
    EXPECT_EQ(DateTime::parse("6/1/2026 12:30 AM"), DateTime(2026, 6, 1, 0, 30));
    // A day or an hour that does not exist is refused, not carried over into the next, and a year
    // too long for a number is refused as well.
    for (const char* text : {"", "soon", "2026-02-30", "2026-06-25T24:00", "99999999999999/1/1"})
        EXPECT_FALSE(DateTime::parse(text)) << text;
    EXPECT_FLOAT_EQ((time.add_minutes(1.5f) - time).total_minutes(), 1.5f);
}

TEST(Maths, YawTurnsForwardTowardsRightAndEulerAnglesReadBack) {
    EXPECT_LT(glm::distance(from_euler({0, 90, 0}) * axis::forward, axis::right), 1e-5f);
    // Pitch acts before yaw: forward is tipped straight down, and the yaw then leaves it there.
    // The other way round it would end up pointing right.
    EXPECT_LT(glm::distance(from_euler({90, 90, 0}) * axis::forward, -axis::up), 1e-5f);
    // Angles read back between 0 and 360, so -20 returns as 340 and -5 as 355.
    EXPECT_LT(glm::distance(to_euler(from_euler({-20, 200, -5})), Vec3{340, 200, 355}), 1e-3f);
    EXPECT_LT(glm::distance(to_euler(look_rotation({-1, 0, 0})), Vec3{0, 270, 0}), 1e-3f);
    EXPECT_NEAR(signed_angle(axis::forward, axis::right, axis::up), 90, 1e-3f);
}

TEST(Maths, WholeNumbersTakeTheFloatNoiseOffBeforeRoundingUpOrDown) {
    struct Case {
        float value;
        int up, down;
    };
    // 69.99999 counts as 70 in both directions, because the difference is only noise. 14.001 is a
    // real fraction and gives 15 and 14. Below zero, up means towards zero: -2.5 gives -2 and -3.
    const Case cases[] = {
        {0.95000005f * 100, 95, 95},
        {0.7f - 0.1f * 1e-6f, 1, 0},
        {69.99999f, 70, 70},
        {95.4f, 96, 95},
        {95.6f, 96, 95},
        {14.0000067f, 14, 14},
        {14.001f, 15, 14},
        {0, 0, 0},
        {-2.5f, -2, -3},
        {-2.0000001f, -2, -2},
        {1000.5f, 1001, 1000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ceil_whole(c.value), c.up) << c.value;
        EXPECT_EQ(floor_whole(c.value), c.down) << c.value;
    }
}

TEST(RandomSource, WholeDrawsCoverTheRangeButNeverItsTop) {
    struct Highest : RandomSource {
        float value() override { return 1; }
    };
    // A source that returns exactly 1 would scale to 2 + 3 = 5, so the top has to be held back to
    // 4.
    EXPECT_EQ(Highest().range(2, 5), 4);
    // The fixed seed makes the counts the same on every run. The draws 2, 3 and 4 land in counts 0
    // to 2, about 1000 each.
    RandomSource random(7);
    int counts[3] = {};
    for (int i = 0; i < 3000; ++i) ++counts[random.range(2, 5) - 2];
    for (const int count : counts) EXPECT_NEAR(count, 1000, 100);
}

TEST(OrderedMap, KeepsInsertionOrderAndRefusesDuplicates) {
    OrderedMap<int> map;
    for (const char* key : {"pike", "cod", "bass"}) map.add(key, 0);
    map.erase("cod");
    // An erased key that comes back goes to the end and does not regain its old place. Indexing
    // creates a missing key, whereas add() throws if the key is there.
    map["cod"] = 1;
    std::string keys;
    for (const auto& [key, value] : map) keys += key + " ";
    EXPECT_EQ(keys, "pike bass cod ");
    EXPECT_THROW(map.add("pike", 2), std::invalid_argument);
}

}  // namespace
}  // namespace brinehold
