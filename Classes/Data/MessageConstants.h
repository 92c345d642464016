#pragma once

// Popup and game-machine messages. The game shows the Simplified Chinese texts; the EN_ twins are
// shown nowhere.
namespace MessageConstants {

// Texts of the message popup.
namespace FrameLayer {
inline constexpr char HINT_MOVIE[] = "是否观看视频获取提示？";
inline constexpr char NOT_HINT_MOVIE[] = "暂无广告。";
inline constexpr char NEW_GAME[] = "到目前为止的记录将丢失。\n\n您确定吗？";
inline constexpr char SETUP_TWEET[] = "推特准备中・・・。";
inline constexpr char HINT_MENU[] = "";
inline constexpr char TUTORIAL_FINISH[] = "";
inline constexpr char TUTORIAL_START[] = "";
inline constexpr char REVIEW[] = "欢迎评价";
inline constexpr char GINGER[] = "找到调皮的小猫！\n\n\n回到标题界面开始游戏！";
inline constexpr char ITEM_MAX[] = "道具栏满了。";
inline constexpr char EN_HINT_MOVIE[] = "Watch a movie and look at the hint?";
inline constexpr char EN_NOT_HINT_MOVIE[] = "Failed to fetch video.";
inline constexpr char EN_NEW_GAME[] = "Saved game data will be deleted.\n\nIs it ok?";
inline constexpr char EN_HINT_MENU[] =
    "Let's check the hint from the above MENU\n\n"
    "when it gets stuck in escape!";
inline constexpr char EN_TUTORIAL_FINISH[] = "";
inline constexpr char EN_TUTORIAL_START[] = "";
inline constexpr char EN_REVIEW[] =
    "Did you enjoy the game?\n\n"
    "Please write a review.\n\n"
    "We will make good use of\n\n"
    "it for the next game.";
inline constexpr char EN_GINGER[] = "Let’s find the Cat!\n\nGo back to the title, and let’s play!";
inline constexpr char EN_SETUP_TWEET[] = "Getting ready to tweet..";
inline constexpr char EN_ITEM_MAX[] = "Item is full.";
inline constexpr char EN_DISC_INSERT[] = "Please insert coins.";
inline constexpr char EN_GAME_1_1[] =
    "Tap the screen, the boy scoops up the  \n\n"
    "flowing noodles using chopsticks!  ";
inline constexpr char EN_GAME_1_2[] = "Scoop up only flowing noodles timely!";
inline constexpr char EN_GAME_1_3[] = "";
inline constexpr char EN_GAME_2_1[] = "Tap the dram, \n\nand then the boy beat the drum!";
inline constexpr char EN_GAME_2_2[] = "Remember the order of boys beat a drum!  ";
inline constexpr char EN_GAME_2_3[] = "Remember the order and play it well!  ";
}  // namespace FrameLayer

// Status texts, shown nowhere.
namespace Common {
inline constexpr char UNLOCKED[] = "UNLOCKED";
inline constexpr char ERROR[] = "ERROR";
}  // namespace Common

// Texts of the game machine.
namespace GameMachine {
inline constexpr char ONE_MORE_PLAY[] = "再玩一遍？";
inline constexpr char INSERT_COIN[] = "投入硬币开始游戏";
inline constexpr char POWER[] = "请打开电源";
inline constexpr char EN_PLAY_MORE[] = "Do you play again?";
inline constexpr char EN_INSERT_COIN[] = "Please insert coins.";
inline constexpr char EN_POWER[] = "Please turn on the power";
}  // namespace GameMachine

}  // namespace MessageConstants
