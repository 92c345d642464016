/*
 * Opens and closes a popup built from a scene file. init() finds the frame and close button,
 * attaches the tap handlers and starts the opening; show() then hangs the popup on the current
 * scene layer, and a tap on the close button plays the way back and removes it. The frame pointer
 * doubles as the "usable" flag: it stays null when a needed part is missing, and show() and
 * runAnimation() then do nothing.
 */
#include "Screens/LineAt.h"

#include "App/LinkSettings.h"
#include "App/NativeLauncher.h"
#include "Data/Constants.h"
#include "Data/ObjectConstants.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Screens/Scene.h"
#include "ember/Actions.h"
#include "ember/Create.h"
#include "ember/Log.h"
#include "ember/SceneReader.h"
#include "ember/Widget.h"

namespace {
constexpr int kDepth = 100;
constexpr float kSeconds = 0.5f;
// Added to the animation time, so touches stay blocked for 0.5 + 0.2 = 0.7 s.
constexpr float kBlockMargin = 0.2f;
constexpr float kBounceSeconds = 0.1f;
constexpr float kBounceScale = 1.2f;
constexpr float kEaseRate = 2.0f;

ember::Action* eased(ember::Action* action) {
    return ember::EaseInOut::create(action, kEaseRate);
}
}  // namespace

const char* const LineAt::ACCOUNT_URL = SUMIRO_LINK_LINE_AT;

LineAt* LineAt::create() {
    return ember::createWith<LineAt>();
}

bool LineAt::init() {
    if (!BaseLayer::initWithColor(ember::Color4B(0, 0, 0, 0))) return false;
    ember::Node* root = ember::SceneReader::load(LAYER_NAME);
    ember::Node* found = root ? root->getChildByName(Constants::FrameLayer::FRAME) : nullptr;
    closeButton = found ? found->getChildByName<ember::Widget>(ObjectConstants::ObjectName::CLOSE) : nullptr;
    if (!closeButton) {
        // Nothing could close it, and it swallows every touch.
        ember::log("LineAt: %s has no \"%s\" with a \"%s\"; the popup is not shown", LAYER_NAME,
                   Constants::FrameLayer::FRAME, ObjectConstants::ObjectName::CLOSE);
        return true;
    }
    // Set only once the close button is known, so a non-null frame also means closeButton may be
    // used unchecked in runAnimation().
    frame = found;
    frame->setOpacity(0);
    setWidgetEvent(closeButton, [this](ember::Ref*) { runAnimation(false); });
    auto* image = frame->getChildByName<ember::Widget>(Constants::FrameLayer::IMAGE);
    if (!image) ember::log("LineAt: %s has no \"%s\"", LAYER_NAME, Constants::FrameLayer::IMAGE);
    setWidgetEvent(image, [](ember::Ref*) { NativeLauncher::jumpUrl(ACCOUNT_URL); });
    addChild(root);
    runAnimation(true);
    DataManager::getInstance()->saveLineAt();
    return true;
}

void LineAt::show() {
    if (!frame) {
        ember::log("LineAt: the popup has no frame and is not shown");
        return;
    }
    auto* layer = SceneManager::getInstance()->currentScene;
    if (!layer) {
        ember::log("LineAt: no scene layer to show the popup on");
        return;
    }
    layer->addChild(this, kDepth);
}

void LineAt::runAnimation(bool open) {
    if (!frame) return;
    GameManager::getInstance()->createTouchBlockLayer(kSeconds + kBlockMargin);
    closeButton->setTouchEnabled(open);
    if (open) {
        // The frame grows from 0 to 1.2 in 0.4 s and settles at 1.0 in the last 0.1 s, ending
        // together with the 0.5 s fade.
        frame->setScale(0);
        frame->runAction(ember::Spawn::create(
            {eased(ember::FadeIn::create(kSeconds)),
             ember::Sequence::create({eased(ember::ScaleTo::create(kSeconds - kBounceSeconds, kBounceScale)),
                                      eased(ember::ScaleTo::create(kBounceSeconds, 1.0f))})}));
        return;
    }
    // The opening in reverse: 0.1 s up to 1.2, then 0.4 s down to 0. The removal hangs on the 0.5
    // s fade, so it waits for both.
    frame->runAction(ember::Spawn::create(
        {ember::Sequence::create({eased(ember::ScaleTo::create(kBounceSeconds, kBounceScale)),
                                  eased(ember::ScaleTo::create(kSeconds - kBounceSeconds, 0))}),
         ember::Sequence::create({eased(ember::FadeTo::create(kSeconds, 0)), ember::CallFunc::create([this] {
                                      NativeLauncher::setupNotification();
                                      // Comes last because it may destroy the popup.
                                      removeFromParent();
                                  })})}));
}
