/*
 * Hosts an advertisement widget and checks the whole path from load to drawing. The host puts two
 * empty labels and an image view into the widget under the binder's names; loadNative then creates
 * a client, and a good answer gives a binder through which those views are filled. The answer is
 * static, so it must be set before loadNative and is reset around each test.
 */
#include "Screens/NativeAdLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "Screens/NativeAdClient.h"
#include "Screens/NativeAdViewBinder.h"
#include "ember/ImageView.h"
#include "ember/Label.h"
#include "ember/RefPtr.h"
#include "ember/Widget.h"

namespace {

using sumiro::test::LogLines;
using Binder = NativeAdViewBinder;

// The fields are the result code, the error message, the advertiser, the long text and the image
// file, in that order.
NativeAdClient::Answer advertisement() {
    return {NativeAdClient::RESULT_OK, "", "Maker Games", "A new escape every summer.", "native_ad.png"};
}

// A host for an advertisement widget of 600 x 200; the network answers nothing unless told.
class NativeAdLayerTest : public sumiro::test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        NativeAdClient::setAnswer({});
        widget = ember::Widget::create();
        widget->setContentSize(ember::Size(600, 200));
        host = NativeAdLayer::createWithAdLayer(widget.get());
        ASSERT_NE(host.get(), nullptr);
    }
    void TearDown() override {
        NativeAdClient::setAnswer({});
        // Lets go of the host while the game fixture is still up, so its destructor does not run
        // after the teardown.
        host.reset();
        GameFixture::TearDown();
    }

    ember::RefPtr<ember::Widget> widget;
    ember::RefPtr<NativeAdLayer> host;
};

TEST_F(NativeAdLayerTest, TheNetworksEmptyViewsGoIntoTheWidget) {
    EXPECT_EQ(host->getAdLayer(), widget.get());
    EXPECT_EQ(host->getAdSize(), ember::Size(600, 200));
    EXPECT_EQ(host->getOpacity(), 0);
    for (ember::Label* label : {host->getAdvertiserLabel(), host->getLongTextLabel()}) {
        EXPECT_EQ(label->getParent(), widget.get());
        EXPECT_EQ(label->getString(), "");
        EXPECT_EQ(label->getTextColor(), ember::Color4B::BLACK);
        EXPECT_EQ(label->getSystemFontSize(), 14);
        EXPECT_EQ(label->getAnchorPoint(), ember::Vec2(0.5f, 0.5f));
    }
    // The views must be found under these names because drawing looks them up by name in the
    // widget.
    EXPECT_EQ(widget->getChildByName(Binder::ADVERTISER_VIEW), host->getAdvertiserLabel());
    EXPECT_EQ(widget->getChildByName(Binder::LONG_TEXT_VIEW), host->getLongTextLabel());
    EXPECT_EQ(widget->getChildByName(Binder::IMAGE_VIEW), host->getImageView());
    EXPECT_EQ(host->getClient(), nullptr);

    LogLines logs;
    EXPECT_EQ(NativeAdLayer::createWithAdLayer(nullptr), nullptr);
    EXPECT_TRUE(logs.contains("NativeAdLayer: no advertisement widget to host"));
}

TEST_F(NativeAdLayerTest, ALoadedAdvertisementIsDrawnWithItsPictureUnlessTextOnly) {
    struct Case {
        NativeAdLayer::NativeType type;
        const char* image;
    };
    // The raw value 2 must draw the picture just as IMAGE does; only TEXT_ONLY leaves it out.
    const Case cases[] = {
        {NativeAdLayer::IMAGE, "native_ad.png"},
        {NativeAdLayer::NativeType(2), "native_ad.png"},
        {NativeAdLayer::TEXT_ONLY, ""},
    };
    NativeAdClient::setAnswer(advertisement());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // A new host for each case keeps a picture drawn earlier from showing up in the text-only
        // check.
        host = NativeAdLayer::createWithAdLayer(ember::Widget::create());
        host->loadNative(c.type);
        ASSERT_NE(host->getClient(), nullptr);
        EXPECT_EQ(host->getClient()->getApiKey(), NativeAdLayer::ANDROID_API_KEY);
        EXPECT_EQ(host->getClient()->getSpotId(), NativeAdLayer::ANDROID_SPOT_ID);
        ASSERT_NE(host->getBinder(), nullptr);
        // The first character tells whether a picture is expected: "native_ad.png" asks for the
        // image view's name, "" for an empty name in the binder.
        EXPECT_EQ(host->getBinder()->image, c.image[0] ? Binder::IMAGE_VIEW : "");
        EXPECT_EQ(host->getAdvertiserLabel()->getString(), "Maker Games");
        EXPECT_EQ(host->getLongTextLabel()->getString(), "A new escape every summer.");
        EXPECT_EQ(host->getImageView()->getTextureFile(), c.image);
    }
}

TEST_F(NativeAdLayerTest, AFailedLoadIsLoggedWithItsCodeAndDrawsNothing) {
    struct Case {
        NativeAdClient::Answer answer;
        const char* line;
    };
    // The second answer carries a complete advertisement along with code 500, so the code alone
    // must stop the drawing.
    const Case cases[] = {
        {{}, "NativeAd load error. resultCode:204, Message:no advertisement on this platform"},
        {{500, "server busy", "Maker Games", "text", "native_ad.png"},
         "NativeAd load error. resultCode:500, Message:server busy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        NativeAdClient::setAnswer(c.answer);
        LogLines logs;
        // The same host loads twice, so a failure must also leave it ready for another load.
        host->loadNative(NativeAdLayer::IMAGE);
        EXPECT_TRUE(logs.contains(c.line));
        EXPECT_EQ(host->getBinder(), nullptr);
        EXPECT_EQ(host->getAdvertiserLabel()->getString(), "");
        EXPECT_EQ(host->getImageView()->getTextureFile(), "");
    }
}

TEST_F(NativeAdLayerTest, ReleasingFreesTheClientAndBinderButKeepsTheDrawing) {
    NativeAdClient::setAnswer(advertisement());
    host->loadNative(NativeAdLayer::IMAGE);
    host->releaseNative();
    EXPECT_EQ(host->getClient(), nullptr);
    EXPECT_EQ(host->getBinder(), nullptr);
    // A second release with nothing left to free must do no harm.
    host->releaseNative();
    // The fixture's own reference keeps the widget and its labels alive after the host is gone.
    host.reset();  // the destructor releases again
    EXPECT_EQ(widget->getChildByName<ember::Label>(Binder::ADVERTISER_VIEW)->getString(), "Maker Games");
}

}  // namespace
