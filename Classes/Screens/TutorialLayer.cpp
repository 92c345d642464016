/*
 * Darkens the game and leads through the pages found by name in a scene file. A tap goes to
 * nextPage, whose fade-out ends in pageGone; that either brings in the following page or calls
 * finish, which removes the layer. pageIndex and the enabled state of the touch area keep these
 * steps in order, so one tap moves on by one page at most. The game manager's tutorial flag is
 * raised by the constructor and lowered by the destructor, so it follows the object's life and not
 * the fades.
 */
#include "Screens/TutorialLayer.h"

#include <iterator>

#include "Data/Constants.h"
#include "Data/MessageConstants.h"
#include "Manager/AdManager.h"
#include "Manager/GameManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Screens/FrameLayer.h"
#include "ember/Actions.h"
#include "ember/Create.h"
#include "ember/ImageView.h"
#include "ember/Log.h"
#include "ember/SceneReader.h"
#include "ember/Widget.h"

namespace {
constexpr char kTouchName[] = "touch";
constexpr uint8_t kDarkened = 204;
constexpr uint8_t kShown = 255;
constexpr float kEaseRate = 2;
constexpr float kPopupRemovalDelay = 1.1f;

ember::Action* delayedFadeIn(float delay) {
    return ember::Sequence::create({ember::DelayTime::create(delay), ember::FadeIn::create(1)});
}
}  // namespace

TutorialLayer* TutorialLayer::create() {
    return ember::createWith<TutorialLayer>();
}

TutorialLayer::TutorialLayer() {
    GameManager::getInstance()->setTutorialFlg(true);
}

TutorialLayer::~TutorialLayer() {
    GameManager::getInstance()->setTutorialFlg(false);
}

bool TutorialLayer::init() {
    // Starts fully transparent, so the fade to kDarkened below is seen as the game growing dark.
    if (!BaseLayer::initWithColor(ember::Color4B(0, 0, 0, 0))) return false;
    ember::Node* root = ember::SceneReader::load(Constants::TutorialLayer::NAME);
    if (root) {
        addChild(root);
        setContentSize(root->getContentSize());
    }
    // Seen from the moment it opens, so leaving the game early does not bring it back.
    ProgressManager::getInstance()->complateCondition(ProgressManager::ConditionType::TUTORIAL);
    // Reports success all the same: the caller gets a valid layer, which then fades and removes
    // itself.
    if (!root) {  // the reader has logged the file
        finish();
        return true;
    }

    namespace Names = Constants::TutorialLayer;
    // The order of this list is the order of the pages. A missing page is skipped and the later
    // ones move up: without MUSIC, MEMO becomes index 2 and the tutorial has four pages.
    for (const char* name : {Names::TAP, Names::PRESS_HOLD, Names::MUSIC, Names::MEMO, Names::HINT}) {
        if (ember::Node* page = root->getChildByName(name)) {
            pages.pushBack(page);
        } else {
            ember::log("TutorialLayer: %s has no page \"%s\"", Names::NAME, name);
        }
    }
    touchArea = root->getChildByName<ember::Widget>(kTouchName);
    if (!touchArea) ember::log("TutorialLayer: %s has no \"%s\"", Names::NAME, kTouchName);
    if (pages.empty() || !touchArea) {
        // It could never be paged through, and it takes every touch: leave at once.
        finish();
        return true;
    }
    // Waits for 1 s, just as long as the darkening takes, so the first page appears on the
    // finished background.
    pages.front()->runAction(delayedFadeIn(1));
    runAction(ember::FadeTo::create(1, kDarkened));
    runAction(ember::Sequence::create({ember::DelayTime::create(1), ember::CallFunc::create([] {
                                           AdManager::getInstance()->hideAllPanelView();
                                       })}));
    setWidgetEvent(touchArea, [this](ember::Ref*) { nextPage(); });
    return true;
}

bool TutorialLayer::onTouchBegan(ember::Touch*) {
    return true;
}

void TutorialLayer::nextPage() {
    // The index test comes first because pageGone enables touches again even after the last page,
    // and a tap during the closing fade would otherwise read past the end. The opacity test
    // ignores taps while a page is still fading in.
    if (pageIndex >= pages.size() || pages.at(pageIndex)->getOpacity() != kShown) return;
    // Disabled for the whole fade-out, since the page still has full opacity until the fade has
    // changed it, and a second tap would start a second pageGone.
    touchArea->setTouchEnabled(false);
    auto* fadeOut = ember::EaseInOut::create(ember::FadeOut::create(1), kEaseRate);
    pages.at(pageIndex)->runAction(
        ember::Sequence::create({fadeOut, ember::CallFunc::create([this] { pageGone(); })}));
}

void TutorialLayer::pageGone() {
    touchArea->setTouchEnabled(true);
    // With five pages the index goes from 4 to 5 after the last one and stays there, which is the
    // value nextPage refuses.
    if (++pageIndex == pages.size()) {
        finish();
        return;
    }
    // Half a second of wait and 1 s of fade: the next page can be tapped away 1.5 s after the last
    // one has gone.
    pages.at(pageIndex)->runAction(delayedFadeIn(0.5f));
}

void TutorialLayer::finish() {
    runAction(ember::Sequence::create({ember::FadeOut::create(0.5), ember::CallFunc::create([this] {
                                           removeFromParent();  // may destroy the tutorial
                                           // Uses the memo manager and no member, as nothing after
                                           // the removal may touch this object.
                                           MemoManager::getInstance()->enableFlg = true;
                                       })}));
}

void TutorialLayer::localize() {
    // Matched to the pages by position, so this list has to follow the order in which init
    // collects them.
    const char* pictures[] = {EN_SINGLE_TOUCH_ICON, EN_DOUBLE_TOUCH_ICON, EN_MUSIC_ICON, EN_MEMO_ICON,
                              EN_HINT_ICON};
    for (size_t i = 0; i < pages.size() && i < std::size(pictures); ++i) {
        if (auto* page = dynamic_cast<ember::ImageView*>(pages.at(i))) page->loadTexture(pictures[i]);
    }
}

void TutorialLayer::showFrameLayer() {
    auto* popup = FrameLayer::createWithText(FrameLayer::ONE_BUTTON, MessageConstants::FrameLayer::HINT_MENU,
                                             FrameLayer::fileName::HINT);
    if (!popup) return;
    popup->setTouchEvent([this] {
        runAction(ember::Sequence::create({ember::DelayTime::create(kPopupRemovalDelay),
                                           ember::CallFunc::create([this] { removeFromParent(); })}));
    });
}
