/*
 * Builds a scene whose one control is its text: init loads the layout, attaches a handler to the
 * text and hides both banners, and a tap then fades to the title.
 */
#include "Screens/CreditScene.h"

#include "App/NativeLauncher.h"
#include "Data/Constants.h"
#include "Manager/SceneManager.h"
#include "ember/Actions.h"
#include "ember/Create.h"
#include "ember/Widget.h"

namespace {
constexpr float kReadSeconds = 3.0f;
}  // namespace

CreditScene* CreditScene::create() {
    return ember::createWith<CreditScene>();
}

bool CreditScene::init() {
    if (!Vantor::Scene::init()) return false;
    createButtons();
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::hideFooterBanner();
    return true;
}

void CreditScene::createButtons() {
    ember::Node* root = loadSceneFile(Constants::CreditScene::NAME);
    auto* sentence = partNamed<ember::Widget>(root, Constants::CreditScene::SENTENCE);
    // Without the text neither the wait nor the tap handler is set up, and init still succeeds.
    if (!sentence) return;
    sentence->runAction(
        ember::Sequence::create({ember::DelayTime::create(kReadSeconds),
                                 ember::CallFunc::create([sentence] { sentence->setTouchEnabled(true); })}));
    setWidgetEvent(sentence,
                   [](ember::Ref*) { SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE); });
}
