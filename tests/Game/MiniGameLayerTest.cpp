#include "Game/MiniGameLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "Game/GameLayer.h"
#include "MachineFixture.h"
#include "ember/Widget.h"

namespace {

using sumiro::test::MachineFixture;

class MiniGameLayerTest : public MachineFixture {};

// Frames counted from the tap that turns a page.
struct Turn {
    const char* name;
    int cassette;  // the game's cassette item
    int pageCount;
    int nextPageFrame;  // the first frame the next page shows: the 1-s fade-out, then 0.5 s
    int finishFrame;    // the frame the tutorial ends, at the end of the last page's fade-out
};

TEST_F(MiniGameLayerTest, APageTurnsAtTheEndOfItsFadeOut) {
    const Turn turns[] = {
        {"the noodle game", 1, 2, 91, 60},
        {"the drum game", 2, 3, 91, 60},
    };
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.name);
        enterGame();
        auto* gameHost = openOnRoom(GameLayer::createWithItemType(Item(t.cassette)));
        ember::Node* root = gameHost->getGame()->getChildren().front();
        auto* black = root->getChildByName<ember::Widget>("black");
        const auto page = [root](int n) { return root->getChildByName("tutorial_" + std::to_string(n)); };
        tapOn(root->getChildByName("start"));
        seconds(2.1);  // the first page is shown and the start's block is over
        for (int n = 1; n <= t.pageCount; ++n) {
            SCOPED_TRACE(n);
            ASSERT_EQ(page(n)->getOpacity(), 255);
            tapOn(black);
            const bool last = n == t.pageCount;
            int frame = 0;
            while (frame < 300 && (last ? black->isTouchEnabled() : page(n + 1)->getOpacity() == 0)) {
                frames(1);
                ++frame;
            }
            EXPECT_EQ(frame, last ? t.finishFrame : t.nextPageFrame);
            seconds(1.05);  // the next page fully shown
        }
    }
}

}  // namespace
