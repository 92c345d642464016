#include "Game/GameAdLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "App/NativeLauncher.h"
#include "App/StandInActivity.h"
#include "GameFixture.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Screens/Scene.h"

namespace {

using sumiro::test::GameFixture;

class GameAdLayerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        launch();
        ad = GameAdLayer::create();
        ASSERT_NE(ad, nullptr);
        SceneManager::getInstance()->currentScene->addChild(ad);
        // The record is cleared last, so that native calls made by the launch or by creating the
        // panel are not taken for button taps.
        StandInActivity::getInstance().clearCalls();
    }
    ember::Node* display() const { return ad->getChildren().front()->getChildByName("display"); }
    void tapButton(int tag) { tapOn(display()->getChildByTag(tag)); }
    static std::vector<std::string> openedLinks() {
        std::vector<std::string> links;
        for (const auto& call : StandInActivity::getInstance().getCalls()) {
            // Calls of other methods are skipped. The first argument of jumpUrl must be a string;
            // std::get throws if the variant holds another type.
            if (call.method == "jumpUrl") links.push_back(std::get<std::string>(call.arguments.at(0)));
        }
        return links;
    }

    GameAdLayer* ad = nullptr;
};

TEST_F(GameAdLayerTest, ThePanelFadesInAndEachButtonOpensItsGamesStorePage) {
    EXPECT_EQ(display()->getOpacity(), 0);
    // The panel is shown in full after 31 frames, just over half a second, and is tapped only
    // then.
    frames(31);
    EXPECT_EQ(display()->getOpacity(), 255);
    // Tags 0 to 3 belong to the pages GAME_1 to GAME_4. Because the record keeps the order, a
    // swapped pair of buttons would fail.
    for (int tag = 0; tag < 4; ++tag)
        tapButton(tag);
    EXPECT_EQ(openedLinks(),
              (std::vector<std::string>{NativeLauncher::Url::GAME_1, NativeLauncher::Url::GAME_2,
                                        NativeLauncher::Url::GAME_3, NativeLauncher::Url::GAME_4}));
}

TEST_F(GameAdLayerTest, AButtonOpensNothingWhileAnOpeningHoldsTaps) {
    frames(31);
    GameManager::isTouch = true;
    tapButton(0);
    EXPECT_TRUE(openedLinks().empty());
    // The flag is static and outlives the test, so it has to be put back. The same tap then works,
    // which shows that it was the flag that stopped the first.
    GameManager::isTouch = false;
    tapButton(0);
    EXPECT_EQ(openedLinks().size(), 1u);
}

}  // namespace
