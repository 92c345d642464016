#include "Screens/KeyBoardLayer.h"

#include <cstddef>
#include <string_view>

#include "App/LinkSettings.h"
#include "Data/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "ember/Actions.h"
#include "ember/Create.h"
#include "ember/Log.h"
#include "ember/SceneReader.h"
#include "ember/Widget.h"

namespace {
namespace Name = ObjectConstants::ObjectName;

constexpr bool isPassCode(std::string_view code) {
    if (code.size() != static_cast<std::size_t>(KeyBoardLayer::MAX_LENGTH)) return false;
    for (const char c : code) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}
static_assert(isPassCode(SUMIRO_KEYBOARD_PASSCODE), "SUMIRO_KEYBOARD_PASSCODE must be six decimal digits");

constexpr float kSlideSeconds = 0.2f;
constexpr float kPanelX = 320;
constexpr float kClearDelay = 1.0f;
constexpr float kClickVolume = 0.5f;
constexpr float kShadeSeconds = 0.1f;
constexpr uint8_t kPressedShade = 51;
constexpr int kFirstDigit = 0;
constexpr int kLastDigit = 9;

ember::Widget* partOf(ember::Node* parent, std::string_view name) {
    if (!parent) return nullptr;  // already logged
    auto* part = parent->getChildByName<ember::Widget>(name);
    if (!part)
        ember::log("KeyBoardLayer: %s has no \"%.*s\"", KeyBoardLayer::LAYER_NAME,
                   static_cast<int>(name.size()), name.data());
    return part;
}

void releaseShade(ember::Node* shade) {
    if (!shade) return;
    shade->stopAllActions();
    shade->setOpacity(0);
}

bool isDigitKey(const ember::Widget* button) {
    return button->getTag() >= kFirstDigit && button->getTag() <= kLastDigit;
}
}  // namespace

const char* const KeyBoardLayer::PASSCODE = SUMIRO_KEYBOARD_PASSCODE;

KeyBoardLayer* KeyBoardLayer::create() {
    return ember::createWith<KeyBoardLayer>();
}

bool KeyBoardLayer::init() {
    // Only the coloured layer: no listener of the layer base.
    if (!ember::ColorLayer::initWithColor(ember::Color4B(0, 0, 0, 0))) return false;
    setVisible(false);
    root = ember::SceneReader::load(LAYER_NAME);
    if (!root) return true;  // the reader has logged the file
    addChild(root);
    key = partOf(root, Name::KEY);
    setWidgetEvent(partOf(root, Name::CLOSE), [this](ember::Ref*) { close(); });
    setupButton(partOf(key, Name::BACK));
    setupButton(partOf(key, Name::OK));
    for (int digit = kFirstDigit; key && digit <= kLastDigit; ++digit) {
        auto* button = key->getChildByTag<ember::Widget>(digit);
        if (!button) ember::log("KeyBoardLayer: %s has no key with the tag %d", LAYER_NAME, digit);
        setupButton(button);
    }
    return true;
}

void KeyBoardLayer::setupButton(ember::Widget* button) {
    if (!button) return;
    ember::Node* shade = button->getChildByName(Name::BLACK);
    if (!shade)
        ember::log("KeyBoardLayer: the key \"%s\" has no \"%s\"", button->getName().c_str(), Name::BLACK);
    button->addTouchEventListener([this, shade](ember::Ref* sender, ember::Widget::TouchEventType type) {
        switch (type) {
            case ember::Widget::TouchEventType::BEGAN:
                SoundManager::getInstance()->soundEffect(SoundManager::fileName::VANITY_BTN, kClickVolume);
                if (shade) shade->runAction(ember::FadeTo::create(kShadeSeconds, kPressedShade));
                break;
            case ember::Widget::TouchEventType::CANCELED:
                releaseShade(shade);
                break;
            case ember::Widget::TouchEventType::ENDED:
                releaseShade(shade);
                press(static_cast<ember::Widget*>(sender));
                break;
            case ember::Widget::TouchEventType::MOVED:
                break;
        }
    });
}

void KeyBoardLayer::press(const ember::Widget* button) {
    const std::string& name = button->getName();
    if (name == Name::BACK) {
        if (!text.empty()) text.pop_back();
    } else if (name == Name::OK) {
        close();
    } else if (isDigitKey(button) && static_cast<int>(text.size()) < MAX_LENGTH) {
        text += name;
    }
}

void KeyBoardLayer::show() {
    GameManager::getInstance()->beginIgnoringInteractionEvents(kSlideSeconds);
    if (key) slideKeypad(key->getContentSize().height, {});
    shown = true;
    setVisible(true);
}

void KeyBoardLayer::close() {
    if (text != PASSCODE && static_cast<int>(text.size()) == MAX_LENGTH) {
        runAction(ember::Sequence::create(
            {ember::DelayTime::create(kClearDelay), ember::CallFunc::create([this] { text.clear(); })}));
    }
    if (key) {
        slideKeypad(0, [this] { setVisible(false); });
    } else {
        setVisible(false);
    }
    shown = false;
}

void KeyBoardLayer::slideKeypad(float y, std::function<void()> then) {
    // A slide still under way would otherwise finish after this one and hide a shown keypad.
    key->stopAllActions();
    key->runAction(ember::Sequence::create({ember::MoveTo::create(kSlideSeconds, ember::Vec2(kPanelX, y)),
                                            ember::CallFunc::create(std::move(then))}));
}

void KeyBoardLayer::update(float) {}
