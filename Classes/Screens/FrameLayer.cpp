/*
 * Builds a message popup from a scene file and takes it through its life. Creation loads the
 * frame, fills in text and icon, wires and lays out the buttons, starts the fade in and attaches
 * the popup to the current scene layer. Yes and No end in runAnimation(false), whose last step
 * removes the popup. The text and button pointers may be null and are checked before use, while
 * frame is checked once, during initialisation.
 */
#include "Screens/FrameLayer.h"

#include "Data/Constants.h"
#include "Data/MessageConstants.h"
#include "Manager/AdManager.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Screens/Scene.h"
#include "ember/Actions.h"
#include "ember/Button.h"
#include "ember/Create.h"
#include "ember/ImageView.h"
#include "ember/Log.h"
#include "ember/RefPtr.h"
#include "ember/SceneReader.h"
#include "ember/Stage.h"
#include "ember/TextWidget.h"

namespace {
constexpr int kDepth = 100;
constexpr float kFadeSeconds = 1.0f;
constexpr float kYesVolume = 0.5f;
constexpr float kNoVolume = 0.8f;
constexpr float kLargeTextScale = 1.2f;
constexpr float kWideTextFactor = 1.05f;
// The scene file names its buttons literally.
constexpr const char* kYes = "Yes";
constexpr const char* kNo = "No";

// The parent must not be null, as it is used unchecked. A missing child is logged and comes back
// as null, which callers have to test.
template <class T>
T* childOf(ember::Node* parent, const char* name) {
    auto* child = parent->getChildByName<T>(name);
    if (!child) ember::log("FrameLayer: no \"%s\" in the frame of %s", name, Constants::FrameLayer::NAME);
    return child;
}

// The frame taken out of the scene file, whose root is left behind; empty (logged) when missing.
ember::RefPtr<ember::Node> loadFrame() {
    ember::Node* root = ember::SceneReader::load(Constants::FrameLayer::NAME);
    ember::RefPtr<ember::Node> frame = root ? root->getChildByName(Constants::FrameLayer::FRAME) : nullptr;
    if (!frame) {
        ember::log("FrameLayer: no \"%s\" in %s; the popup is not shown", Constants::FrameLayer::FRAME,
                   Constants::FrameLayer::NAME);
        return frame;
    }
    // The RefPtr holds the frame while it has no parent; without that hold, leaving the root could
    // destroy it before initWithText adds it to the popup.
    frame->removeFromParent();
    return frame;
}

bool isLargeText(const std::string& message) {
    return message == MessageConstants::FrameLayer::GINGER ||
           message == MessageConstants::FrameLayer::EN_GINGER;
}
}  // namespace

FrameLayer* FrameLayer::createWithText(FrameType type, const std::string& text,
                                       const std::string& imageFile) {
    return ember::createWithInit<FrameLayer>(&FrameLayer::initWithText, type, text, imageFile);
}

FrameLayer::FrameLayer() {
    AdManager::getInstance()->hideNativeMovie();
}

FrameLayer::~FrameLayer() {
    AdManager::getInstance()->showPanelView();
}

bool FrameLayer::initWithText(FrameType frameType, const std::string& message, const std::string& imageFile) {
    if (!BaseLayer::initWithColor(ember::Color4B(0, 0, 0, 0))) return false;
    type = frameType;
    // Taken into the popup first, so the opening fade starts on its final parent.
    const ember::RefPtr<ember::Node> loaded = loadFrame();
    // Initialisation still succeeds here, so the caller gets a popup without parent or parts. Its
    // text and buttons stay null, which makes later setMessage and setTouchEvent calls do nothing.
    if (!loaded) return true;
    frame = loaded.get();
    addChild(frame);
    frame->setOpacity(0);

    text = childOf<ember::TextWidget>(frame, Constants::FrameLayer::TEXT);
    if (text) text->setString(message);
    if (auto* image = childOf<ember::ImageView>(frame, Constants::FrameLayer::IMAGE))
        image->loadTexture(imageFile);

    createButtons();
    // Must follow createButtons: the one-button layout moves the Yes button found there and
    // replaces its title EN_YES with EN_OK, which the other order would overwrite.
    setup();
    setOpacity(0);
    runAnimation(true);
    show();
    if (text && isLargeText(message)) text->setScale(kLargeTextScale);
    return true;
}

void FrameLayer::createButtons() {
    yesButton = childOf<ember::Button>(frame, kYes);
    noButton = childOf<ember::Button>(frame, kNo);
    if (yesButton) yesButton->setTitleText(EN_YES);
    if (noButton) noButton->setTitleText(EN_NO);
    setWidgetEvent(yesButton, [this](ember::Ref*) {
        runAnimation(false);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, kYesVolume);
    });
    setWidgetEvent(noButton, [this](ember::Ref*) {
        runAnimation(false);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, kNoVolume);
    });
}

void FrameLayer::setup() {
    // TWO_BUTTONS keeps the scene file's layout, and so would a number outside the enum. NO_BUTTON
    // leaves no button to start the closing fade, so its creator has to take the popup away.
    switch (type) {
        case NO_BUTTON:
            hiddenButtons();
            break;
        case ONE_BUTTON:
            hiddenNoButton();
            break;
        case TWO_BUTTONS:
            break;
    }
}

void FrameLayer::hiddenButtons() {
    if (yesButton) yesButton->setVisible(false);
    if (noButton) noButton->setVisible(false);
    if (text) text->setPositionY(frame->getContentSize().height / 2);
}

void FrameLayer::hiddenNoButton() {
    if (noButton) noButton->setVisible(false);
    if (!yesButton) return;
    yesButton->setPositionX(frame->getContentSize().width / 2);
    yesButton->setTitleText(EN_OK);
}

void FrameLayer::runAnimation(bool open) {
    GameManager::getInstance()->createTouchBlockLayer(kFadeSeconds);
    if (yesButton) yesButton->setTouchEnabled(open);
    if (noButton) noButton->setTouchEnabled(open);
    std::function<void()> end;
    if (!open) {
        // Set only for closing; opening ends its sequence with an empty function. removeFromParent
        // comes last because it may destroy the popup, after which nothing here may use it.
        end = [this] {
            AdManager::getInstance()->showPanelView();
            removeFromParent();
        };
    }
    frame->runAction(ember::Sequence::create(
        {ember::FadeTo::create(kFadeSeconds, open ? 255 : 0), ember::CallFunc::create(std::move(end))}));
}

void FrameLayer::setWidgetEvent(ember::Button* button, const std::function<void(ember::Ref*)>& callback) {
    if (!button) return;
    button->addTapListener([callback](ember::Ref* sender) {
        callback(sender);
        // Each button acts once.
        if (auto* widget = dynamic_cast<ember::Widget*>(sender)) widget->setTouchEnabled(false);
    });
}

void FrameLayer::setTouchEvent(const std::function<void()>& callback) {
    setWidgetEvent(yesButton, [this, callback](ember::Ref*) {
        // Keeps the popup alive through the callback: if that takes the popup off its layer, the
        // last other reference may go, and runAnimation would then work on a destroyed object.
        ember::RefPtr<FrameLayer> hold(this);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, kYesVolume);
        if (callback) callback();
        runAnimation(false);
    });
}

void FrameLayer::setMessage(const std::string& message) {
    if (!text) return;
    text->setString(message);
    const float width = text->getContentSize().width;
    const float window = ember::Stage::getInstance()->getWinSize().width;
    // The scale falls as the text gets wider. In a window 640 wide, a text of 768 gives 2 - 1.2 *
    // 1.05 = 0.74 and so covers about 568; a text that fits keeps its scale.
    if (width > window) text->setScale(2 - (width / window) * kWideTextFactor);
}

void FrameLayer::show() {
    auto* layer = SceneManager::getInstance()->currentScene;
    if (!layer) {
        ember::log("FrameLayer: no scene layer to show the popup on");
        return;
    }
    layer->addChild(this, kDepth);
}
