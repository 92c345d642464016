/*
 * Shows the in-game menu over the scene and sends its buttons to the managers. The constructor
 * raises the menu flag and hides the ad panels, and the destructor undoes both, except that the
 * panels stay hidden when the tag is -1, the mark of leaving for the title. In between, init()
 * loads the buttons, fades the menu in and attaches the handlers. Buttons missing from the scene
 * file are skipped, but without a close button the menu removes itself.
 */
#include "Screens/MenuLayer.h"

#include "App/NativeLauncher.h"
#include "Data/Constants.h"
#include "Data/Hint.h"
#include "Data/MessageConstants.h"
#include "Manager/AdManager.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Screens/FrameLayer.h"
#include "Screens/QuibYSZC.h"
#include "Screens/Scene.h"
#include "Screens/SettingLayer.h"
#include "ember/Actions.h"
#include "ember/Create.h"
#include "ember/Log.h"
#include "ember/Menu.h"
#include "ember/MenuItemImage.h"
#include "ember/SceneReader.h"
#include "ember/Sprite.h"
#include "ember/Stage.h"
#include "ember/Widget.h"

namespace {
constexpr float kFadeSeconds = 0.5f;
constexpr float kPanelDelay = 0.2f;
constexpr float kTutorialDelay = 0.5f;
constexpr float kRetryBlockSeconds = 1.0f;
constexpr uint8_t kDarkened = 204;
constexpr float kYesVolume = 0.5f;
constexpr float kNoVolume = 0.8f;
constexpr char kPrivacyFile[] = "res/yszc.png";
constexpr char kPrivacyBadgeFile[] = "res/kfqq.png";
constexpr float kPrivacyBelowCentre = 200;
const ember::Vec2 kPrivacyBadgeAt(64, -80);
constexpr int kPrivacyDepth = 3;

void playYes() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, kYesVolume);
}

ember::Action* after(float seconds, std::function<void()> work) {
    return ember::Sequence::create(
        {ember::DelayTime::create(seconds), ember::CallFunc::create(std::move(work))});
}

// A link button: the link leaves the game, with the confirming sound.
std::function<void(ember::Ref*)> openLink(const char* url) {
    // Keeps the bare pointer and not a copy of the text, so the address passed in must live as
    // long as the button; a string constant does.
    return [url](ember::Ref*) {
        NativeLauncher::jumpUrl(url);
        playYes();
    };
}

void addToSceneLayer(ember::Node* overlay, const char* what) {
    auto* layer = SceneManager::getInstance()->currentScene;
    if (!layer) {
        ember::log("MenuLayer: no scene layer for the %s", what);
        return;
    }
    layer->addChild(overlay);
}
}  // namespace

MenuLayer* MenuLayer::create() {
    return ember::createWith<MenuLayer>();
}

MenuLayer::MenuLayer() {
    // Raised in the constructor and lowered in the destructor, so the flag is also cleared when
    // init() fails and the object is destroyed.
    GameManager::getInstance()->setMenuLayerFlg(true);
    AdManager::getInstance()->hideAllPanelView();
}

MenuLayer::~MenuLayer() {
    GameManager::getInstance()->setMenuLayerFlg(false);
    // Leaving for the title: the panels belong to the next scene.
    if (getTag() != -1) AdManager::getInstance()->showPanelView();
}

bool MenuLayer::init() {
    if (!BaseLayer::initWithColor(ember::Color4B(0, 0, 0, 0))) return false;
    root = ember::SceneReader::load(Constants::MenuLayer::NAME);
    if (root) addChild(root);
    // Replaces whatever tag the node starts with, so that the destructor finds -1 only if the back
    // button set it.
    setTag(IN_PLAY_TAG);
    playYes();
    findButtons();
    if (!closeButton) {
        // Nothing could close it: it would swallow every touch with the menu flag raised.
        if (root)
            ember::log("MenuLayer: %s has no \"%s\"; the menu leaves at once", Constants::MenuLayer::NAME,
                       Constants::MenuLayer::CLOSE);
        // The menu has no parent yet during init(), so removing it here directly would achieve
        // nothing; the action does it once the menu is running.
        runAction(ember::CallFunc::create([this] { removeFromParent(); }));
        return true;
    }
    if (shareButton) shareButton->setOpacity(0);
    if (aboutAsButton) aboutAsButton->setOpacity(0);

    // No null check is needed: a close button can only have been found under a loaded root.
    root->setOpacity(0);
    root->runAction(ember::FadeIn::create(kFadeSeconds));
    GameManager::getInstance()->beginIgnoringInteractionEvents(kFadeSeconds);
    // The constructor hid the panels; they come back 0.2 s into the menu's fade.
    runAction(after(kPanelDelay, [] { AdManager::getInstance()->showPanelView(); }));
    // The layer starts fully transparent and ends at 204 of 255, an 80 % black veil over the game.
    runAction(ember::FadeTo::create(kFadeSeconds, kDarkened));
    setupButtons();
    setupVolumeIcon();
    setupPrivacyEntry();
    // Without this, update() would not be called and the ad manager would get no frames from the
    // menu.
    scheduleUpdate();
    return true;
}

void MenuLayer::findButtons() {
    namespace Names = Constants::MenuLayer;
    const auto button = [this](const char* name) -> ember::Widget* {
        if (!root) return nullptr;  // the reader has logged the file
        auto* widget = root->getChildByName<ember::Widget>(name);
        if (!widget) ember::log("MenuLayer: %s has no button \"%s\"", Names::NAME, name);
        return widget;
    };
    closeButton = button(Names::CLOSE);
    backButton = button(Names::BACK);
    hintButton = button(Names::HINT);
    otherAppButton = button(Names::OTHER_APP);
    shareButton = button(Names::SHARE);
    reviewButton = button(Names::REVIEW);
    retryButton = button(Names::RETRY);
    helpButton = button(Names::HELP);
    aboutAsButton = button(Names::ABOUT_AS);
    settingButton = button(Names::SETTING);
}

void MenuLayer::update(float dt) {
    if (AdManager::RewardADState == 1) AdManager::getInstance()->menuupdate(dt);
}

void MenuLayer::setupButtons() {
    setWidgetEvent(closeButton, [this](ember::Ref*) {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, kNoVolume);
        close();
        AdManager::getInstance()->showIntersAd(100, true);
        // The menu itself runs this delay, which works because 0.2 s lies within the 0.5 s fade
        // that ends in its removal.
        runAction(after(kPanelDelay, [] { AdManager::getInstance()->hideNativeMovie(); }));
    });
    setWidgetEvent(backButton, [this](ember::Ref*) {
        SoundManager::getInstance()->stopMusic();
        SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
        playYes();
        AdManager::getInstance()->hideAllPanelView();
        // Tells the destructor to leave the panels hidden; with any other tag it would show them
        // again.
        setTag(-1);
    });
    setWidgetEvent(hintButton, [this](ember::Ref*) {
        // Three cases: no hint is only logged, an open hint is given straight away, and a closed
        // one leads to the popup that offers a movie for it.
        Hint* hint = ProgressManager::getInstance()->getHint();
        if (!hint) {
            ember::log("MenuLayer: no hint to show");
        } else if (hint->isOpen()) {
            ProgressManager::getInstance()->provideIncentive();
        } else {
            showFrameLayer();
        }
        playYes();
    });
    setWidgetEvent(otherAppButton, openLink(NativeLauncher::Url::ABOUT_AS));
    setWidgetEvent(shareButton, openLink(NativeLauncher::Url::TWITTER));
    setWidgetEvent(reviewButton, openLink(NativeLauncher::Url::REVIEW));
    setWidgetEvent(retryButton, [this](ember::Ref*) { askRetry(); });
    setWidgetEvent(aboutAsButton, openLink(NativeLauncher::Url::ABOUT_AS));
    setWidgetEvent(settingButton, [](ember::Ref*) {
        AdManager::getInstance()->hideNativeMovie();
        if (auto* settings = SettingLayer::create()) addToSceneLayer(settings, "settings");
        playYes();
    });
}

// Accepts null, so a button the scene file lacks costs only its own function and setupButtons()
// needs no checks.
void MenuLayer::setWidgetEvent(ember::Widget* widget, const std::function<void(ember::Ref*)>& callback) {
    if (!widget) return;
    widget->addTapListener(callback);
}

void MenuLayer::askRetry() {
    playYes();
    GameManager::getInstance()->beginIgnoringInteractionEvents(kRetryBlockSeconds);
    auto* popup = FrameLayer::createWithText(FrameLayer::TWO_BUTTONS, MessageConstants::FrameLayer::NEW_GAME,
                                             FrameLayer::fileName::WARNING);
    if (!popup) return;
    // Nothing is lost by opening the popup: the data is reset only when its touch event fires, and
    // before the title scene is requested.
    popup->setTouchEvent([] {
        ProgressManager::getInstance()->resetAllData();
        SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
        SoundManager::getInstance()->stopMusic();
    });
}

// Built in code, so it does not depend on the scene file's layout. On a visible area of 640 x 1136
// the menu sits at (320, 568 - 200 = 368).
void MenuLayer::setupPrivacyEntry() {
    const ember::Size size = ember::Stage::getInstance()->getVisibleSize();
    auto* entry = ember::MenuItemImage::create(kPrivacyFile, kPrivacyFile, [this](ember::Ref*) {
        if (auto* popup = QuibYSZC::create()) addChild(popup, PRIVACY_DEPTH);
        playYes();
    });
    auto* badge = ember::Sprite::create(kPrivacyBadgeFile);
    badge->setAnchorPoint(ember::Vec2(0.5f, 0.5f));
    badge->setPosition(kPrivacyBadgeAt);
    entry->addChild(badge, kPrivacyDepth);
    auto* menu = ember::Menu::create({entry});
    menu->setAnchorPoint(ember::Vec2(0.5f, 0.5f));
    menu->setPosition(size.width / 2, size.height / 2 - kPrivacyBelowCentre);
    addChild(menu, kPrivacyDepth);
}

void MenuLayer::close() {
    // Blocks input with no time limit, so the call at the end of the fade must always follow.
    // Otherwise a second tap could start another close during the fade.
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    if (root) root->runAction(ember::FadeOut::create(kFadeSeconds));
    runAction(ember::Sequence::create({ember::FadeOut::create(kFadeSeconds), ember::CallFunc::create([this] {
                                           removeFromParent();  // may destroy the menu
                                           // Reached through the singleton and not through a
                                           // member, as the menu may be gone by now.
                                           GameManager::getInstance()->endIgnoringInteractionEvents();
                                       })}));
}

void MenuLayer::showFrameLayer() {
    auto* popup = FrameLayer::createWithText(
        FrameLayer::TWO_BUTTONS, MessageConstants::FrameLayer::HINT_MOVIE, FrameLayer::fileName::HINT);
    if (popup) popup->setTouchEvent([] { AdManager::getInstance()->showMovie(); });
}

void MenuLayer::showTutorialLayer() {
    // The menu runs this delay too, so kTutorialDelay must not grow beyond kFadeSeconds: close()
    // removes the menu after that time, and the tutorial could be lost with it.
    runAction(after(kTutorialDelay, [] { GameManager::getInstance()->showTutorialLayer(); }));
    close();
}

void MenuLayer::setupVolumeIcon() {}

void MenuLayer::switchingVolume() {}

void MenuLayer::setVolumeTexture() {}
