/*
 * Shows one hint as an overlay. The constructor and destructor bracket the view's life with the
 * hint-view flag and the video panel; between them initWithHint loads the layout, starts the fades
 * and ties the close button to close(), which fades the view out and removes it. The texture node
 * carries the text and the button, and the end of its fade decides when the view goes.
 */
#include "Screens/HintViewLayer.h"

#include "Data/Constants.h"
#include "Data/Hint.h"
#include "Manager/AdManager.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "ember/Actions.h"
#include "ember/Create.h"
#include "ember/Log.h"
#include "ember/SceneReader.h"
#include "ember/TextWidget.h"
#include "ember/Widget.h"

namespace {
constexpr float kRootFadeSeconds = 0.5f;
constexpr float kFadeSeconds = 1.0f;
constexpr float kCloseBlockSeconds = 1.0f;
constexpr float kNoVolume = 0.8f;

namespace Names = Constants::HintViewLayer;

template <class T>
T* partOf(ember::Node* parent, const char* name) {
    if (!parent) return nullptr;  // already logged
    auto* part = parent->getChildByName<T>(name);
    if (!part) ember::log("HintViewLayer: %s has no \"%s\"", Names::NAME, name);
    return part;
}
}  // namespace

HintViewLayer* HintViewLayer::create(Hint* hint) {
    return ember::createWithInit<HintViewLayer>(&HintViewLayer::initWithHint, hint);
}

HintViewLayer::HintViewLayer() {
    GameManager::getInstance()->setHintViewFlg(true);
    AdManager::getInstance()->hideNativeMovie();
}

HintViewLayer::~HintViewLayer() {
    GameManager::getInstance()->setHintViewFlg(false);
    AdManager::getInstance()->showPanelView();
}

bool HintViewLayer::initWithHint(Hint* hint) {
    if (!BaseLayer::initWithColor(ember::Color4B(0, 0, 0, 0))) return false;
    SoundManager::getInstance()->resumptionMusci();
    ember::Node* root = ember::SceneReader::load(Names::NAME);
    texture = partOf<ember::Node>(root, Names::TEXTURE);
    auto* closeButton = partOf<ember::Widget>(texture, Names::CLOSE);
    // partOf passes a null parent through, so this one check covers a missing file, texture or
    // button; past it root and texture are known to exist.
    if (!closeButton) {
        // Nothing could close it: it would cover the menu with the hint-view flag raised.
        texture = nullptr;
        // The view has no parent yet during initialisation, so its removal waits as an action. The
        // loaded root is not attached on this path, so texture must not keep pointing into it.
        runAction(ember::CallFunc::create([this] { removeFromParent(); }));
        return true;
    }
    root->setOpacity(0);
    root->runAction(ember::FadeIn::create(kRootFadeSeconds));

    setContentSize(root->getContentSize());
    setOpacity(0);
    setPositionY(VIEW_Y);
    runAction(ember::FadeIn::create(kFadeSeconds));

    texture->setOpacity(0);
    texture->runAction(ember::FadeIn::create(kFadeSeconds));
    if (auto* text = partOf<ember::TextWidget>(texture, Names::TEXT)) {
        if (hint) text->setString(hint->getHintText());
    }
    // A null hint is only logged: the view opens with the text the scene file gives it and closes
    // as usual.
    if (!hint) ember::log("HintViewLayer: no hint to show");

    setWidgetEvent(closeButton, [this](ember::Ref*) { close(); });
    addChild(root);
    return true;
}

void HintViewLayer::close() {
    // The block lasts as long as the fade, both 1 s, so a second tap cannot start another closing
    // sequence. A longer fade needs a longer block.
    GameManager::getInstance()->beginIgnoringInteractionEvents(kCloseBlockSeconds);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, kNoVolume);
    runAction(ember::FadeOut::create(kFadeSeconds));
    if (!texture) return;
    texture->runAction(
        ember::Sequence::create({ember::FadeOut::create(kFadeSeconds), ember::CallFunc::create([this] {
                                     removeFromParent();  // may destroy the view
                                 })}));
}
