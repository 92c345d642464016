/*
 * Checks how the time manager turns Unix times into local text and back, and where it takes the
 * current time from. The fixture fixes both inputs: the TZ variable, which decides the local time,
 * and a clock function that returns the member now. Since the manager and the environment outlive
 * a test, TearDown restores both.
 */
#include "Manager/TimeManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "GameFixture.h"
#include "Manager/DataManager.h"

namespace {

using sumiro::test::GameFixture;
using sumiro::test::LogLines;
using Format = TimeManager::formatList;

// In UTC this is still 22:13:20 on the 14th, so a conversion that ignores the zone gets the day
// wrong as well as the hour.
constexpr std::time_t kNovember15 = 1'700'000'000;  // 2023-11-15 07:13:20 in Japan, a Wednesday
// POSIX zone strings count hours west of Greenwich, so -9 means UTC+9.
constexpr char kJapan[] = "JST-9";
// One hour ahead of UTC, with summer time from the last Sunday in March to the last Sunday in
// October.
constexpr char kCentralEurope[] = "CET-1CEST,M3.5.0,M10.5.0/3";

// Each test runs in a time zone of its choice on a clock that stands still; both are put back after.
class TimeManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Copied into a string because setenv may invalidate the pointer from getenv. An empty
        // optional records that TZ was not set at all.
        if (const char* zone = std::getenv("TZ")) savedZone = zone;
        useZone(kJapan);
        // The lambda reads now on each call, so a test moves the clock by assigning the member.
        time()->setClock([this] { return now; });
    }
    void TearDown() override {
        // The clock refers to this fixture, so it has to go before the fixture does.
        time()->setClock({});
        if (savedZone) {
            setenv("TZ", savedZone->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
        GameFixture::TearDown();
    }
    static void useZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    static TimeManager* time() { return TimeManager::getInstance(); }

    std::time_t now = kNovember15;
    std::optional<std::string> savedZone;
};

TEST_F(TimeManagerTest, EachFormatGivesTheLocalTime) {
    struct Case {
        const char* format;
        const char* text;
    };
    const Case cases[] = {
        {Format::DEFALUT, "2023/11/15 07:13:20"},
        {Format::DATETIME, "07:13"},
        {Format::DATETIMECELL, "11/15(3)"},
        {Format::TALKLISTCELL, "11月15日 07:13:20"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(time()->toString(kNovember15, c.format), c.text) << c.format;
        EXPECT_EQ(time()->getCurrentTime(c.format), c.text) << c.format;
    }
}

// The buffer also holds the terminator, so BUFFER_SIZE - 1 characters are the most that fit. A
// format of plain x characters yields itself, which makes its length the length of the output.
TEST_F(TimeManagerTest, ATextLongerThanTheBufferGivesNothing) {
    struct Case {
        size_t length;
        bool fits;
    };
    const Case cases[] = {
        {TimeManager::BUFFER_SIZE - 1, true}, {TimeManager::BUFFER_SIZE, false}, {600, false}};
    for (const Case& c : cases) {
        const std::string format(c.length, 'x');
        const LogLines logs;
        EXPECT_EQ(time()->toString(kNovember15, format), c.fits ? format : "") << c.length;
        EXPECT_EQ(logs.contains("characters"), !c.fits) << c.length;
    }
}

// Noon is 11:00 UTC in the January case and 10:00 UTC in the July case. The text does not say
// whether summer time applies, so the conversion has to work it out from the date; a fixed
// assumption would put one of them an hour off.
TEST_F(TimeManagerTest, TextReadsBackAsTheTimeItWasMadeFrom) {
    struct Case {
        const char* zone;
        const char* text;
        std::time_t seconds;
    };
    const Case cases[] = {
        {kJapan, "2023/11/15 07:13:20", kNovember15},
        {kCentralEurope, "2023/01/15 12:00:00", 1'673'780'400},  // winter time, UTC+1
        {kCentralEurope, "2023/07/01 12:00:00", 1'688'205'600},  // summer time, UTC+2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.text);
        useZone(c.zone);
        EXPECT_EQ(time()->toUnixTime(c.text, Format::DEFALUT), c.seconds);
        EXPECT_EQ(time()->toString(c.seconds, Format::DEFALUT), c.text);
    }
}

// Zero is also a valid time, so the printed message is what marks the failure. The last text has
// the right numbers but dashes where the format has slashes.
TEST_F(TimeManagerTest, TextThatDoesNotMatchGivesZeroAndSaysSo) {
    for (const char* text : {"yesterday", "", "2023-11-15 07:13:20"}) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(time()->toUnixTime(text, Format::DEFALUT), 0) << text;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "文字列からUnixTimeへの変換に失敗しました\n")
            << text;
    }
}

TEST_F(TimeManagerTest, NowAndDifferencesComeFromTheClock) {
    EXPECT_EQ(time()->getCurrentTimeForInteger(), kNovember15);
    // The difference is the clock minus the argument, so a time 60 s ahead gives -60.
    const std::pair<std::time_t, std::time_t> cases[] = {
        {kNovember15, 0}, {kNovember15 - 600, 600}, {kNovember15 + 60, -60}, {0, kNovember15}};
    for (const auto& [since, seconds] : cases) {
        EXPECT_EQ(time()->diffCurrentTime(since), seconds) << since;
    }
    // Shows that the data manager stamps its background time from this clock and not from the
    // system's.
    now = 1'234'567'890;
    DataManager::getInstance()->saveBackgroundAt();
    EXPECT_EQ(DataManager::getInstance()->getBackgroundAt(), 1'234'567'890);
}

TEST_F(TimeManagerTest, WithoutAClockOfItsOwnItReadsTheSystemClock) {
    time()->setClock({});
    // Reading the system clock before and after brackets the result, so the test holds even if a
    // second passes in between.
    const std::time_t before = std::time(nullptr);
    const std::time_t read = time()->getCurrentTimeForInteger();
    EXPECT_GE(read, before);
    EXPECT_LE(read, std::time(nullptr));
}

}  // namespace
