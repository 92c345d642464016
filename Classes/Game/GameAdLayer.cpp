/*
 * Builds an overlay from a scene file, fades its panel in and ties each tagged button to the link
 * at the same index.
 */
#include "Game/GameAdLayer.h"

#include <string>
#include <vector>

#include "App/NativeLauncher.h"
#include "Data/Constants.h"
#include "Objects/ObjectParts.h"
#include "ember/Actions.h"
#include "ember/Create.h"
#include "ember/SceneReader.h"

namespace {
constexpr float kPanelFade = 0.5f;
}  // namespace

GameAdLayer* GameAdLayer::create() {
    return ember::createWith<GameAdLayer>();
}

bool GameAdLayer::init() {
    if (!BaseLayer::initWithColor(ember::Color4B(0, 0, 0, 0))) return false;
    ember::Node* root = ember::SceneReader::load(Constants::GameAdLayer::NAME);
    if (!root) return true;  // the reader has logged the file
    addChild(root);
    ember::Widget* display =
        ObjectParts(Constants::GameAdLayer::NAME, root).named(Constants::GameAdLayer::DISPLYA);
    if (!display) return true;
    // FadeIn needs a transparent start; without this the panel would show at once.
    display->setOpacity(0);
    display->runAction(ember::FadeIn::create(kPanelFade));

    const std::vector<std::string> links{NativeLauncher::Url::GAME_1, NativeLauncher::Url::GAME_2,
                                         NativeLauncher::Url::GAME_3, NativeLauncher::Url::GAME_4};
    const ObjectParts buttons(Constants::GameAdLayer::NAME, display);
    for (size_t i = 0; i < links.size(); ++i) {
        // The tag is the index into `links`, so reordering the list changes what each button
        // opens. The handler captures copies, because both locals are gone by the time of a tap.
        setWidgetEvent(buttons.tagged(static_cast<int>(i)),
                       [links, i](ember::Ref*) { NativeLauncher::jumpUrl(links[i]); });
    }
    return true;
}

void GameAdLayer::localize() {}
