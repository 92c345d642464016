#include "Data/Constants.h"

namespace Constants {

namespace SearchPath {
const std::vector<std::string> LIST = {
    "res",
    "res/TitleScene",
    "res/TitleScene/Images",
    "res/SplashScene",
    "res/GameScene",
    "res/GameScene/SettingLayer",
    "res/ClearScene",
    "res/CreditScene",
    "res/GameScene/Images",
    "res/GameScene/Images/menu_icon/Buttons",
    "res/GameScene/Images/menu_icon/Labels",
    "res/GameScene/Images/number",
    "res/ObjectLayers",
    "res/ObjectLayers/Game",
    "res/ObjectLayers/Game/Images",
    "res/ObjectLayers/Bathroom",
    "res/ObjectLayers/Bathroom/Images",
    "res/ObjectLayers/Bonus",
    "res/ObjectLayers/Images",
    "res/ObjectLayers/View1",
    "res/ObjectLayers/View1/Images",
    "res/ObjectLayers/View2",
    "res/ObjectLayers/View2/Images",
    "res/ObjectLayers/View3",
    "res/ObjectLayers/View3/Images",
    "res/ObjectLayers/View4",
    "res/ObjectLayers/View4/Images",
    "res/ObjectLayers/Expansions",
    "res/ObjectLayers/Images/fusuma",
    "res/ObjectLayers/OutSide",
    "res/ObjectLayers/OutSide/Images",
    "res/Items",
    "res/Items/Images",
    "res/Images",
    "res/Sound",
    "res/Particle",
    "res/CsvData",
};
}  // namespace SearchPath

namespace ItemListLayer {
std::string ITEM(int n) {
    return "item" + std::to_string(n);
}
}  // namespace ItemListLayer

namespace BonusListLayer {
std::string NUMBER(int n) {
    return "number_" + std::to_string(n) + ".png";
}
}  // namespace BonusListLayer

}  // namespace Constants
