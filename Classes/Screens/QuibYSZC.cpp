/*
 * Shows a long text on an opaque black layer and lets a finger scroll it vertically. The black
 * layer carries the text, the close button and the popup's touch listener, so it has to be built
 * before them. Moves reach the popup through that listener, which shifts the label within limits
 * worked out from its height and the visible height. Closing removes the popup from its parent,
 * and the destructor then takes the listener out of the dispatcher.
 */
#include "Screens/QuibYSZC.h"

#include <algorithm>
#include <new>

#include "ember/ColorLayer.h"
#include "ember/Dispatcher.h"
#include "ember/Label.h"
#include "ember/Menu.h"
#include "ember/MenuItemImage.h"
#include "ember/Sprite.h"
#include "ember/Stage.h"
#include "ember/Touch.h"
#include "ember/TouchListener.h"

namespace {
constexpr char kCloseFile[] = "res/QuibClose.png";
constexpr float kCloseInset = 60;
constexpr float kFontSize = 28;
constexpr float kBottomMargin = 300;
// The button's depth is above the label's, so the text passes underneath the close button while it
// scrolls.
constexpr int kLabelDepth = 1;
constexpr int kButtonDepth = 3;
constexpr int kBlackDepth = 1;

// The build's privacy policy; line feeds keep every line inside the screen's width.
constexpr char kPolicyText[] =
    "隐私政策\n"
    "\n"
    "感谢您游玩本游戏。\n"
    "我们非常重视您的个人信息和隐私。\n"
    "请您在使用本游戏前仔细阅读本政策。\n"
    "\n"
    "一、我们收集的信息\n"
    "本游戏的进度和音量设置\n"
    "只保存在您的设备上，\n"
    "不会上传到我们的服务器。\n"
    "为了展示广告，广告服务商可能会\n"
    "收集设备型号、系统版本、\n"
    "网络状态和广告标识符等信息。\n"
    "\n"
    "二、信息的使用\n"
    "上述信息仅用于展示广告、\n"
    "统计广告效果和防止作弊。\n"
    "我们不会出售您的个人信息。\n"
    "\n"
    "三、第三方服务\n"
    "本游戏接入了第三方广告服务。\n"
    "第三方如何处理信息，\n"
    "请参阅其各自的隐私政策。\n"
    "\n"
    "四、未成年人保护\n"
    "未满十四周岁的用户，\n"
    "请在监护人的陪同下阅读本政策，\n"
    "并在取得同意后使用本游戏。\n"
    "\n"
    "五、您的权利\n"
    "您可以随时在系统设置中\n"
    "重置广告标识符或关闭个性化广告。\n"
    "卸载本游戏将删除全部游戏数据。\n"
    "\n"
    "六、政策的更新\n"
    "本政策更新时，我们会在游戏内\n"
    "公布新的内容。\n"
    "\n"
    "七、联系我们\n"
    "如有任何疑问，请通过应用商店\n"
    "页面上的联系方式与我们联系。";

ember::Size visibleSize() {
    return ember::Stage::getInstance()->getVisibleSize();
}
}  // namespace

// The new popup holds one reference: a failed init() releases it, and success hands it to the
// autorelease pool, so the caller must add the popup to a parent to keep it.
QuibYSZC* QuibYSZC::create() {
    auto* popup = new (std::nothrow) QuibYSZC();
    if (!popup) return nullptr;
    if (!popup->init()) {
        popup->release();
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool QuibYSZC::init() {
    if (!ember::Layer::init()) return false;
    initQuibYSZC();
    return true;
}

QuibYSZC::~QuibYSZC() {
    // The listener's callbacks capture this, so it must leave the dispatcher before the popup is
    // gone. It is null when init() failed before initTouch().
    if (touchListener) ember::Stage::getInstance()->getDispatcher()->removeListener(touchListener.get());
}

void QuibYSZC::initQuibYSZC() {
    initLayer();
    initTouch();
    initBack();
    initbtn();
    initLable();
}

void QuibYSZC::initLayer() {
    const ember::Size size = visibleSize();
    blackLayer = ember::ColorLayer::create(ember::Color4B(0, 0, 0, 255), size.width, size.height);
    blackLayer->setPosition(0, 0);
    addChild(blackLayer, kBlackDepth);
}

void QuibYSZC::initTouch() {
    touchListener = ember::TouchListener::create();
    touchListener->setSwallowTouches(true);
    // Claiming the touch is what makes its moved and ended callbacks arrive.
    touchListener->onTouchBegan = [](ember::Touch*) { return true; };
    touchListener->onTouchMoved = [this](ember::Touch* touch) { onTouchMoved(touch); };
    touchListener->onTouchEnded = [this](ember::Touch* touch) { onTouchEnded(touch); };
    ember::Stage::getInstance()->getDispatcher()->addListener(touchListener.get(), blackLayer);
}

void QuibYSZC::initBack() {}

void QuibYSZC::initbtn() {
    const ember::Size size = visibleSize();
    auto* close = ember::MenuItemImage::create(kCloseFile, kCloseFile, [this](ember::Ref*) {
        removeFromParent();  // may destroy the popup
    });
    // The menu sits at (0, 0), so this is measured in the black layer: on a 640 x 1136 area the
    // button's position is (580, 1076).
    close->setPosition(size.width - kCloseInset, size.height - kCloseInset);
    auto* menu = ember::Menu::create({close});
    menu->setPosition(0, 0);
    blackLayer->addChild(menu, kButtonDepth);
}

void QuibYSZC::initLable() {
    const ember::Size size = visibleSize();
    label = ember::Label::createWithSystemFont(kPolicyText, "", kFontSize);
    // With the anchor in the middle of the top edge, the label's y is the y of its top, which
    // onTouchMoved() relies on.
    label->setAnchorPoint(ember::Vec2(0.5f, 1));
    label->setPosition(size.width / 2, size.height);
    label->setTextColor(ember::Color4B::WHITE);
    blackLayer->addChild(label, kLabelDepth, LABEL_TAG);
}

void QuibYSZC::onTouchMoved(ember::Touch* touch) {
    const ember::Size size = visibleSize();
    float top = label->getPositionY() + touch->getDelta().y;
    top = std::min(top, label->getContentSize().height + kBottomMargin);
    // The lower limit is applied last so that it wins for short text. With a visible height of
    // 1136, a 1500-point label moves between 1136 and 1800, while a 600-point label, whose upper
    // limit would be 900, stays fixed at 1136.
    top = std::max(top, size.height);
    label->setPosition(size.width / 2, top);
}

void QuibYSZC::onTouchEnded(ember::Touch*) {}

ember::Rect QuibYSZC::GetSpriteRect(const ember::Sprite* sprite, float scaleX, float scaleY) {
    const ember::Size size = sprite->getContentSize();
    // The size is cut to whole numbers and then halved as an integer: a width of 101 gives a half
    // of 50, so the box reaches 50 to the left of the position and 51 to the right.
    const int width = static_cast<int>(size.width * scaleX);
    const int height = static_cast<int>(size.height * scaleY);
    const ember::Vec2 position = sprite->getPosition();
    return ember::Rect(position.x - static_cast<float>(width / 2),
                       position.y - static_cast<float>(height / 2), static_cast<float>(width),
                       static_cast<float>(height));
}
