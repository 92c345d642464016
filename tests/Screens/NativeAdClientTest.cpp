/*
 * Loads advertisements from an answer set in advance and checks when the client counts as loaded
 * and what it draws into a widget. Each load calls back, good or bad, and replaces the result of
 * the one before, so the steps of the test build on each other.
 */
#include "Screens/NativeAdClient.h"

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "Screens/NativeAdViewBinder.h"
#include "ember/ImageView.h"
#include "ember/Label.h"
#include "ember/Widget.h"

namespace {

using sumiro::test::LogLines;
using Binder = NativeAdViewBinder;

// A widget with the network's two labels and no image view.
class NativeAdClientTest : public sumiro::test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        widget = ember::Widget::create();
        for (const char* name : {Binder::ADVERTISER_VIEW, Binder::LONG_TEXT_VIEW}) {
            auto* label = ember::Label::createWithSystemFont("", "", 14);
            label->setName(name);
            widget->addChild(label);
        }
    }
    void TearDown() override {
        // The answer is static and outlives the client, so it is put back to the default for the
        // next test.
        NativeAdClient::setAnswer({});
        GameFixture::TearDown();
    }
    std::string advertiser() const {
        return widget->getChildByName<ember::Label>(Binder::ADVERTISER_VIEW)->getString();
    }

    ember::Widget* widget = nullptr;
    NativeAdClient client{"key", "spot"};
    const Binder binder{Binder::ADVERTISER_VIEW, Binder::LONG_TEXT_VIEW, Binder::IMAGE_VIEW};
};

TEST_F(NativeAdClientTest, EveryLoadGetsTheNetworksAnswerAndOnlyAGoodOneCanBeDrawn) {
    int answers = 0;
    // Counts callbacks whatever their code, so the final 3 covers two failed loads and one good
    // one.
    const auto count = [&answers](int, const std::string&) { ++answers; };
    LogLines logs;
    client.load(count);
    EXPECT_FALSE(client.isLoaded());
    client.render(widget, binder);
    EXPECT_TRUE(logs.contains("NativeAdClient: nothing to draw (no advertisement loaded)"));
    EXPECT_EQ(advertiser(), "");

    NativeAdClient::setAnswer({NativeAdClient::RESULT_OK, "", "Maker Games", "text", "native_ad.png"});
    client.load(count);
    EXPECT_TRUE(client.isLoaded());
    client.render(widget, binder);
    EXPECT_EQ(advertiser(), "Maker Games");
    EXPECT_TRUE(logs.contains("NativeAdClient: the advertisement widget has no view \"nativeAdImage\""));
    // Done while an advertisement is loaded, so the missing widget is the only reason left to
    // refuse.
    client.render(nullptr, binder);
    EXPECT_TRUE(logs.contains("NativeAdClient: nothing to draw (no widget)"));

    NativeAdClient::setAnswer({});
    client.load(count);
    EXPECT_FALSE(client.isLoaded());  // a failed load forgets the last advertisement
    EXPECT_EQ(answers, 3);
}

}  // namespace
