#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <type_traits>

#include "Manager/SoundManager.h"

namespace {

using Files = SoundManager::fileName;

template <class T>
constexpr bool isModifiableArray = std::is_array_v<T> && !std::is_const_v<std::remove_extent_t<T>>;

// The music calls take a char*, so the tracks are arrays that decay to one.
static_assert(isModifiableArray<decltype(Files::BGM_GAME)>);
static_assert(isModifiableArray<decltype(Files::BGM_GINGER)>);
static_assert(isModifiableArray<decltype(Files::BGM_TITLE)>);
static_assert(isModifiableArray<decltype(Files::BGM_MAGURO)>);
static_assert(isModifiableArray<decltype(Files::BGM_STAGE_CLEAR)>);
static_assert(isModifiableArray<decltype(Files::CLAP)>);
static_assert(isModifiableArray<decltype(Files::GULL)>);
static_assert(isModifiableArray<decltype(Files::BGM_MINI_GAME_1)>);
static_assert(isModifiableArray<decltype(Files::BGM_MINI_GAME_2)>);
static_assert(std::is_same_v<decltype(Files::YES_BTN), const char* const>);
static_assert(std::is_same_v<decltype(Files::HIGH_C), const char* const>);

TEST(SoundManagerTest, AllFilesMusicFirst) {
    ASSERT_EQ(std::size(Files::ALL), 127u);
    EXPECT_EQ(Files::ALL[0].file, Files::BGM_GAME);
    EXPECT_STREQ(Files::ALL[8].constant, "BGM_MINI_GAME_2");
    EXPECT_STREQ(Files::ALL[9].constant, "TISSUE");
    std::set<std::string> constants;
    for (const auto& entry : Files::ALL)
        constants.insert(entry.constant);
    EXPECT_EQ(constants.size(), 127u);
}

TEST(SoundManagerTest, PlayedFileNames) {
    EXPECT_STREQ(Files::BGM_GAME, "bgm_game.mp3");
    EXPECT_STREQ(Files::BGM_STAGE_CLEAR, "stageclear.mp3");
    EXPECT_STREQ(Files::CLAP, "clap.m4a");
    EXPECT_STREQ(Files::YES_BTN, "yes.mp3");
    EXPECT_STREQ(Files::NO_BTN, "no.mp3");
    EXPECT_STREQ(Files::SWITCHNG, "switching.mp3");
    EXPECT_STREQ(Files::SCWREW, "screw.m4a");
    EXPECT_STREQ(Files::TAIKO, "drum-japanese1.mp3");
    EXPECT_STREQ(Files::DOOR_CLOSE_LIGHT, "door_close_light.m4a");
}

TEST(SoundManagerTest, OnlyThreeFilesAreShared) {
    std::map<std::string, std::set<std::string>> byFile;
    for (const auto& entry : Files::ALL)
        byFile[entry.file].insert(entry.constant);
    std::map<std::string, std::set<std::string>> shared;
    for (const auto& [file, constants] : byFile) {
        if (constants.size() > 1) shared[file] = constants;
    }
    const std::map<std::string, std::set<std::string>> expected = {
        {"dog_2.mp3", {"DOG", "DOG_2"}},
        {"stageclear.mp3", {"BGM_STAGE_CLEAR", "STAGE_CLEAR"}},
        {"water.m4a", {"POURING_WATER", "WASHING_SPACE"}},
    };
    EXPECT_EQ(shared, expected);
}

TEST(SoundManagerTest, EveryFileIsMp3OrM4a) {
    for (const auto& entry : Files::ALL) {
        const std::string file = entry.file;
        const std::string extension = file.size() > 4 ? file.substr(file.size() - 4) : "";
        EXPECT_TRUE(extension == ".mp3" || extension == ".m4a") << entry.constant << " " << file;
    }
}

}  // namespace
