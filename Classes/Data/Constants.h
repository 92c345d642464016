#pragma once

#include <string>
#include <vector>

// Names the screens share: resource folders, scene files, node, picture and particle names.
// Texts are constexpr character arrays, so they convert to std::string and std::string_view
// alike and are ready before any static initialisation.
namespace Constants {

namespace SearchPath {
// Resource folders added to the engine's search paths at launch, in search order.
extern const std::vector<std::string> LIST;
}  // namespace SearchPath

// Dialog box scene file and its message node. Not read by the game.
namespace Common {
inline constexpr char DIALOG_BOX[] = "DialogBox.csb";
inline constexpr char DIALOG_MESSAGE[] = "message";
}  // namespace Common

// Fonts. Not read by the game.
namespace Font {
inline constexpr char OSAKA_MONO[] = "OsakaMono.ttf";
}  // namespace Font

// Pictures that several screens share.
namespace ImageFileName {
inline constexpr char BLACK[] = "black.jpg";
inline constexpr char GAME_TITLE_EN_1[] = "title_en_1.png";
inline constexpr char GAME_TITLE_EN_2[] = "title_en_2.png";
// Not read by the game.
inline constexpr char VLOUME_ON_LABEL[] = "name_on.png";
inline constexpr char VLOUME_OFF_LABEL[] = "name_off.png";
inline constexpr char VLOUME_ON_BTN[] = "icon_volume_on.png";
inline constexpr char VLOUME_OFF_BTN[] = "icon_volume_off.png";
inline constexpr char CLOSE_BTN[] = "icon_volume_off.png";
inline constexpr char AGAIN[] = "icon_restart.png";
inline constexpr char WHITE[] = "white.jpg";
inline constexpr char CLEAR[] = "clear.png";
inline constexpr char TITLE_BACK[] = "titleBack.jpg";
inline constexpr char TITLE_ZOOM[] = "title_zoom.jpg";
inline constexpr char TITLE_CREDIT[] = "title_credit.jpg";
inline constexpr char TITLE_LIGHTUP[] = "title_lightup.png";
inline constexpr char ARROW[] = "arrow_pinball.png";
inline constexpr char BALL[] = "ball.png";
inline constexpr char GAUGE[] = "powerGauge.png";
inline constexpr char MARU[] = "maru.png";
inline constexpr char BATSU[] = "batsu.png";
}  // namespace ImageFileName

// Enlarged pictures that close-ups show over the room.
namespace Expansions {
inline constexpr char COLOR_PENCIL[] = "colorPencil_ex.jpg";
inline constexpr char HANDING_SCROLL[] = "handingScroll_ex.jpg";
inline constexpr char SENKOU[] = "senkou_ex.jpg";
inline constexpr char UCHIWA[] = "uchiwa_ex.jpg";
inline constexpr char DARUMA[] = "daruma_ex.jpg";
}  // namespace Expansions

// Title scene: scene file and node names.
namespace TitleScene {
inline constexpr char NAME[] = "TitleScene.csb";
inline constexpr char NEW_GAME[] = "new";
inline constexpr char LOAD_GAME[] = "load";
inline constexpr char TITLE[] = "title";
inline constexpr char CREDIT[] = "credit";
inline constexpr char TITLE_NAME[] = "name";
inline constexpr char GINGER[] = "ginger";
inline constexpr char TITLE_CHANGE[] = "titleChange";
inline constexpr char FADE[] = "fade";
inline constexpr char CHALLENGE[] = "challenge";
// Not read by the game.
inline constexpr char LIGHTUP[] = "lightup";
}  // namespace TitleScene

// Game scene: scene file and the header, footer and container nodes.
namespace GameScene {
inline constexpr char NAME[] = "GameScene.csb";
inline constexpr char BACK[] = "back";
inline constexpr char LEFT[] = "left";
inline constexpr char RIGHT[] = "right";
inline constexpr char FOOTER[] = "footer";
inline constexpr char HEADER[] = "header";
inline constexpr char LAYER[] = "layer";
}  // namespace GameScene

// Clear scene: scene file and node names.
namespace ClearScene {
inline constexpr char NAME[] = "ClearScene.csb";
inline constexpr char TITLE[] = "title";
inline constexpr char FRAME[] = "frame";
inline constexpr char REVIEW[] = "review";
inline constexpr char GINGER[] = "ginger";
inline constexpr char BACKGROUND[] = "clear_back";
inline constexpr char SENTENCE[] = "sentence";
inline constexpr char LABEL[] = "label";
// Not read by the game.
inline constexpr char CLOSE[] = "close";
inline constexpr char APP_STORE[] = "app_store";
inline constexpr char GOOGLE_PLAY[] = "google_play";
}  // namespace ClearScene

// Credit scene: scene file and node names.
namespace CreditScene {
inline constexpr char NAME[] = "CreditScene.csb";
inline constexpr char SENTENCE[] = "sentence";
// Not read by the game.
inline constexpr char BACK[] = "back";
}  // namespace CreditScene

// Splash scene: scene file and node names.
namespace SplashScene {
inline constexpr char NAME[] = "SplashScene.csb";
inline constexpr char SPLASH[] = "splash";
}  // namespace SplashScene

// Menu overlay: scene file and button names.
namespace MenuLayer {
inline constexpr char NAME[] = "MenuLayer.csb";
inline constexpr char CLOSE[] = "close";
inline constexpr char BACK[] = "back";
inline constexpr char HINT[] = "hint";
inline constexpr char ABOUT_AS[] = "aboutAs";
inline constexpr char OTHER_APP[] = "otherApp";
inline constexpr char SHARE[] = "share";
inline constexpr char REVIEW[] = "review";
inline constexpr char RETRY[] = "retry";
inline constexpr char HELP[] = "help";
inline constexpr char SETTING[] = "setting";
// Not read by the game.
inline constexpr char VOLUME[] = "volume";
inline constexpr char VOLUME_LABEL[] = "volumeLabel";
inline constexpr char VOLUME_ON[] = "ON";
inline constexpr char VOLUME_OFF[] = "OFF";
inline constexpr char ART[] = "art";
}  // namespace MenuLayer

// Item bar: scene file and node names.
namespace ItemListLayer {
inline constexpr char NAME[] = "ItemListLayer.csb";
inline constexpr char ITEMLIST[] = "itemList";
inline constexpr char MENU[] = "menu";
inline constexpr char IMAGE[] = "itemImage";
inline constexpr char BORDER[] = "border";
// Node name of item-bar slot n (from 1): "item" and n in decimal.
std::string ITEM(int n);
}  // namespace ItemListLayer

// Hint view: scene file and node names.
namespace HintViewLayer {
inline constexpr char NAME[] = "HintViewLayer.csb";
inline constexpr char TEXT[] = "hintText";
inline constexpr char TEXTURE[] = "hintTexture";
inline constexpr char CLOSE[] = "close";
// Not read by the game.
inline constexpr char BACK_GROUND[] = "backGround";
}  // namespace HintViewLayer

// Item close-up: scene file and node names.
namespace ItemViewLayer {
inline constexpr char NAME[] = "ItemViewLayer.csb";
inline constexpr char LAYER[] = "itemViewLayer";
inline constexpr char CLOSE[] = "close";
}  // namespace ItemViewLayer

// Message popup: scene file and node names.
namespace FrameLayer {
inline constexpr char NAME[] = "FrameLayer.csb";
inline constexpr char FRAME[] = "frame";
inline constexpr char TEXT[] = "text";
inline constexpr char IMAGE[] = "image";
// Not read by the game.
inline constexpr char YES[] = "Yes";
inline constexpr char NO[] = "No";
}  // namespace FrameLayer

// Tutorial overlay: scene file and page names.
namespace TutorialLayer {
inline constexpr char NAME[] = "TutorialLayer.csb";
inline constexpr char TAP[] = "tap";
inline constexpr char PRESS_HOLD[] = "press_hold";
inline constexpr char HINT[] = "hint";
inline constexpr char MEMO[] = "memo";
inline constexpr char MUSIC[] = "music";
// Not read by the game.
inline constexpr char SWIPE[] = "swipe";
}  // namespace TutorialLayer

// Particle definitions.
namespace Particle {
inline constexpr char STAR[] = "star.plist";
// Not read by the game.
inline constexpr char SNOW[] = "snow.plist";
inline constexpr char SNOW_WINDOW[] = "snow_window.plist";
inline constexpr char SNOW_CURTAIN[] = "snow_curtain.plist";
inline constexpr char FIRE[] = "fire.plist";
inline constexpr char FIRE_STONE[] = "fire_stone.plist";
inline constexpr char MATCH[] = "match.plist";
inline constexpr char FIREFLOWER[] = "fireflower.plist";
inline constexpr char STEAM[] = "steam.plist";
inline constexpr char STEAM_KETTLE[] = "steam_kettle.plist";
inline constexpr char STOVE[] = "stove.plist";
inline constexpr char NINJA_SMOKE[] = "ninja_smoke.plist";
inline constexpr char BURST[] = "burst.plist";
inline constexpr char GAUGE[] = "gauge.plist";
inline constexpr char FUSE[] = "spark.plist";
inline constexpr char SMOKE[] = "smoke.plist";
}  // namespace Particle

// Bonus counter: scene file and node names.
namespace BonusListLayer {
inline constexpr char NAME[] = "BonusListLayer.csb";
inline constexpr char LAYER[] = "layer";
inline constexpr char LABEL[] = "label";
// Digit picture of the bonus counter for n: "number_", n in decimal, ".png".
std::string NUMBER(int n);
// Not read by the game.
inline constexpr char GULL[] = "bear";
}  // namespace BonusListLayer

// In-house advertisement overlay: scene file and node names.
namespace GameAdLayer {
inline constexpr char NAME[] = "GameAdLayer.csb";
inline constexpr char DISPLYA[] = "display";
// Not read by the game.
inline constexpr char LABEL[] = "label";
}  // namespace GameAdLayer

// Settings overlay: scene file, node and picture names.
namespace SettingLayer {
inline constexpr char NAME[] = "SettingLayer.csb";
inline constexpr char CLOSE[] = "close";
inline constexpr char SE[] = "se";
inline constexpr char BGM[] = "bgm";
inline constexpr char LABEL[] = "label";
inline constexpr char BLACK[] = "black";
// Not read by the game.
inline constexpr char VOLUME_ON[] = "icon_volume_on.png";
inline constexpr char VOLUME_OFF[] = "icon_volume_off.png";
}  // namespace SettingLayer

// Scene file and node names of a layer the game never creates.
namespace ChocoEggLayer {
inline constexpr char NAME[] = "ChocoEggLayer.csb";
inline constexpr char BOX[] = "box";
inline constexpr char OPEN[] = "open";
inline constexpr char CHOCO_EGG[] = "chocoEgg";
inline constexpr char CHOCOLATE[] = "chocolate";
inline constexpr char EGG[] = "egg";
}  // namespace ChocoEggLayer

// Scene file and node names of a layer the game never creates.
namespace PresentsLayer {
inline constexpr char NAME[] = "PresentsLayer.csb";
inline constexpr char BOX[] = "box";
inline constexpr char OPEN[] = "open";
inline constexpr char CAKE[] = "cake";
inline constexpr char LETTER[] = "letter";
inline constexpr char MESSAGE[] = "message";
inline constexpr char TAG[] = "tag";
inline constexpr char TAG_EN[] = "tag_en";
}  // namespace PresentsLayer

}  // namespace Constants
