/*
 * Checks the constant tables of the game by comparing them with literal values written out here.
 * The plain groups (paths, numbered names, screen names, table keys, messages) are spot-checked by
 * value. The object names are also checked as a whole table, ALL, whose entries pair a constant's
 * name with its text. For these, lowerCamel derives the text expected from the name, and the test
 * lists the entries that differ from it. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Constants.h"
#include "Data/CsvConstants.h"
#include "Data/MessageConstants.h"
#include "Data/ObjectConstants.h"

namespace {

namespace ObjectName = ObjectConstants::ObjectName;

// TV_SHELF -> "tvShelf", ACTION_ -> "action_".
std::string lowerCamel(std::string_view constant) {
    std::string text;
    bool capitalise = false;
    for (std::size_t i = 0; i < constant.size(); ++i) {
        const char c = constant[i];
        // An underscore with something after it is dropped and raises the next character, while
        // one at the very end falls through and is kept. In TV_SHELF the underscore is skipped and
        // S stays a capital; in ACTION_ there is nothing left to raise, so the result ends in an
        // underscore.
        if (c == '_' && i + 1 < constant.size()) {
            capitalise = true;
            continue;
        }
        // The cast to unsigned char is required because std::tolower and std::toupper are
        // undefined for negative values other than EOF, which a plain char can hold.
        const auto lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        text += capitalise ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : lower;
        capitalise = false;
    }
    return text;
}

TEST(ConstantsTest, SearchPathsKeepTheirOrder) {
    const auto& list = Constants::SearchPath::LIST;
    // This has to be an ASSERT: the fixed indexes below, up to 34, would read past the end of a
    // shorter list.
    ASSERT_EQ(list.size(), 37u);
    EXPECT_EQ(list.front(), "res");
    EXPECT_EQ(list[7], "res/CreditScene");
    EXPECT_EQ(list[8], "res/GameScene/Images");  // after the scenes, not beside "res/GameScene"
    EXPECT_EQ(list[28], "res/ObjectLayers/Images/fusuma");
    EXPECT_EQ(list[34], "res/Sound");
    EXPECT_EQ(list.back(), "res/CsvData");
    // A set drops duplicates, so equal sizes mean that no folder is listed twice.
    EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), list.size());
    // Calling rfind with position 0 can match at the start and nowhere else, so a result of 0
    // means that the folder begins with "res".
    for (const auto& folder : list)
        EXPECT_EQ(folder.rfind("res", 0), 0u) << folder;
}

TEST(ConstantsTest, NumberedNamesUsePlainDecimal) {
    struct Case {
        int n;
        const char* item;
        const char* number;
    };
    const Case cases[] = {
        {0, "item0", "number_0.png"},    {1, "item1", "number_1.png"},       {8, "item8", "number_8.png"},
        {10, "item10", "number_10.png"}, {123, "item123", "number_123.png"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Constants::ItemListLayer::ITEM(c.n), c.item);
        EXPECT_EQ(Constants::BonusListLayer::NUMBER(c.n), c.number);
    }
}

TEST(ConstantsTest, ScreenNamesAreCaseSensitive) {
    EXPECT_STREQ(Constants::FrameLayer::YES, "Yes");
    EXPECT_STREQ(Constants::MenuLayer::VOLUME_ON, "ON");
    EXPECT_STREQ(Constants::GameScene::NAME, "GameScene.csb");
    EXPECT_STREQ(Constants::GameAdLayer::DISPLYA, "display");
    EXPECT_STREQ(Constants::BonusListLayer::GULL, "bear");
    // The two names must lead to the same picture; the comparison is of the text, not of the
    // pointers.
    EXPECT_STREQ(Constants::ImageFileName::CLOSE_BTN, Constants::ImageFileName::VLOUME_OFF_BTN);
    EXPECT_STREQ(Constants::Particle::FUSE, "spark.plist");
}

TEST(ConstantsTest, CsvKeysMatchTheTables) {
    EXPECT_STREQ(CsvConstants::FileName::ITEM, "Item.csv");
    EXPECT_STREQ(CsvConstants::Keys::ID, "id");
    EXPECT_STREQ(CsvConstants::Keys::Condition::IS_COMPLATE, "isComplate");
    EXPECT_STREQ(CsvConstants::Keys::Hint::CONDITION_KEY, "conditionKey");
}

TEST(ConstantsTest, MessagesKeepLineFeedsSpacesAndPunctuation) {
    namespace Frame = MessageConstants::FrameLayer;
    EXPECT_STREQ(Frame::NEW_GAME, "到目前为止的记录将丢失。\n\n您确定吗？");
    EXPECT_STREQ(Frame::GINGER, "找到调皮的小猫！\n\n\n回到标题界面开始游戏！");
    EXPECT_STREQ(Frame::ITEM_MAX, "道具栏满了。");
    EXPECT_STREQ(Frame::SETUP_TWEET, "推特准备中\u30fb\u30fb\u30fb。");
    EXPECT_STREQ(Frame::HINT_MENU, "");
    EXPECT_STREQ(Frame::EN_GINGER, "Let\u2019s find the Cat!\n\nGo back to the title, and let\u2019s play!");
    EXPECT_STREQ(Frame::EN_GAME_1_1,
                 "Tap the screen, the boy scoops up the  \n\nflowing noodles using chopsticks!  ");
    EXPECT_STREQ(Frame::EN_GAME_2_2, "Remember the order of boys beat a drum!  ");
    // The machine and the frame layer each have a constant for this message, and the two texts
    // have to stay equal.
    EXPECT_STREQ(MessageConstants::GameMachine::EN_INSERT_COIN, Frame::EN_DISC_INSERT);
}

TEST(ObjectNameTest, AllNamesInDeclarationOrder) {
    ASSERT_EQ(std::size(ObjectName::ALL), 244u);
    EXPECT_EQ(ObjectName::ALL[0].constant, "FRONT");
    EXPECT_EQ(ObjectName::ALL[4].constant, "ACTION_");
    EXPECT_EQ(ObjectName::ALL[243].constant, "KNIFE");
    // This compares addresses, not characters: the entry must view the constant itself, so an
    // equal copy of the text would fail.
    EXPECT_EQ(ObjectName::ALL[0].text.data(), ObjectName::FRONT);

    std::set<std::string_view> constants, texts;
    for (const auto& entry : ObjectName::ALL) {
        constants.insert(entry.constant);
        texts.insert(entry.text);
    }
    // With 244 entries in the table, 244 distinct names and 244 distinct texts mean that neither
    // column repeats a value.
    EXPECT_EQ(constants.size(), 244u);
    EXPECT_EQ(texts.size(), 244u);
}

TEST(ObjectNameTest, TextsAreLowerCamelCaseExceptFour) {
    std::vector<std::string_view> exceptions;
    for (const auto& entry : ObjectName::ALL) {
        // Exceptions are collected in table order, so the list expected below depends on the order
        // of declaration too. RED_MAX, for example, would give "redMax" but has "red_max", and
        // MOKEY would give "mokey" but has "monkey".
        if (entry.text != lowerCamel(entry.constant)) exceptions.push_back(entry.constant);
    }
    EXPECT_EQ(exceptions, (std::vector<std::string_view>{"RED_MAX", "ERASER_INC", "ERASER_PRINT", "MOKEY"}));
    EXPECT_STREQ(ObjectName::RED_MAX, "red_max");
    EXPECT_STREQ(ObjectName::ERASER_INC, "eraser_inc");
    EXPECT_STREQ(ObjectName::ERASER_PRINT, "eraser_print");
    EXPECT_STREQ(ObjectName::MOKEY, "monkey");
}

TEST(ObjectNameTest, SampleTexts) {
    EXPECT_STREQ(ObjectName::TV_SHELF, "tvShelf");
    EXPECT_STREQ(ObjectName::GAMEOVER, "gameover");
    EXPECT_STREQ(ObjectName::ACTION_, "action_");
    EXPECT_STREQ(ObjectName::TOUCH_, "touch_");
    EXPECT_STREQ(ObjectName::HANGING_SCROLL, "hangingScroll");
    EXPECT_STREQ(ObjectName::CALENDER, "calender");
    EXPECT_STREQ(ObjectName::CONCENT, "concent");
}

}  // namespace
