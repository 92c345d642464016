/*
 * Hosts one advertisement inside a widget supplied by the caller. Initialisation adds two empty
 * labels and an image view to that widget under the names the binder uses, and each load then
 * makes a fresh client and has it fill those views. The views are children of the widget and not
 * of this layer, so releasing the client and binder leaves them in place with whatever was last
 * drawn.
 */
#include "Screens/NativeAdLayer.h"

#include <cstddef>
#include <string_view>

#include "App/LinkSettings.h"
#include "ember/Create.h"
#include "ember/ImageView.h"
#include "ember/Label.h"
#include "ember/Log.h"
#include "ember/Widget.h"

namespace {
constexpr std::size_t kKeyLength = 40;
constexpr std::size_t kSpotLength = 6;

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool isLowerHex(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f');
}
// Comparing the length first means a 39-character key is refused before its characters are looked
// at. Being constexpr, the check can run inside the static_asserts below, so a malformed setting
// stops the build.
constexpr bool consistsOf(std::string_view text, std::size_t length, bool (*allowed)(char)) {
    if (text.size() != length) return false;
    for (const char c : text) {
        if (!allowed(c)) return false;
    }
    return true;
}
static_assert(consistsOf(SUMIRO_NATIVE_AD_API_KEY, kKeyLength, isLowerHex) &&
                  consistsOf(SUMIRO_NATIVE_AD_OTHER_API_KEY, kKeyLength, isLowerHex),
              "the native-ad API keys must be 40 lower-case hexadecimal digits");
static_assert(consistsOf(SUMIRO_NATIVE_AD_SPOT_ID, kSpotLength, isDigit) &&
                  consistsOf(SUMIRO_NATIVE_AD_OTHER_SPOT_ID, kSpotLength, isDigit),
              "the native-ad spot identifiers must be 6 decimal digits");
}  // namespace

const char* const NativeAdLayer::ANDROID_API_KEY = SUMIRO_NATIVE_AD_API_KEY;
const char* const NativeAdLayer::ANDROID_SPOT_ID = SUMIRO_NATIVE_AD_SPOT_ID;
const char* const NativeAdLayer::OTHER_API_KEY = SUMIRO_NATIVE_AD_OTHER_API_KEY;
const char* const NativeAdLayer::OTHER_SPOT_ID = SUMIRO_NATIVE_AD_OTHER_SPOT_ID;

NativeAdLayer* NativeAdLayer::createWithAdLayer(ember::Widget* widget) {
    return ember::createWithInit<NativeAdLayer>(&NativeAdLayer::initWithAdLayer, widget);
}

NativeAdLayer::~NativeAdLayer() {
    releaseNative();
}

bool NativeAdLayer::initWithAdLayer(ember::Widget* widget) {
    if (!widget) {
        ember::log("NativeAdLayer: no advertisement widget to host");
        return false;
    }
    if (!BaseLayer::initWithColor(ember::Color4B(0, 0, 0, 0))) return false;
    // The RefPtr keeps the widget alive as long as this host, and through it the child views held
    // here as raw pointers. It must be set before addLabel(), which adds to it.
    adLayer = widget;
    adSize = widget->getContentSize();
    advertiserLabel = addLabel(NativeAdViewBinder::ADVERTISER_VIEW);
    longTextLabel = addLabel(NativeAdViewBinder::LONG_TEXT_VIEW);
    imageView = ember::ImageView::create();
    imageView->setName(NativeAdViewBinder::IMAGE_VIEW);
    widget->addChild(imageView);
    return true;
}

ember::Label* NativeAdLayer::addLabel(const char* name) {
    auto* label = ember::Label::createWithSystemFont("", "", FONT_SIZE);
    label->setTextColor(ember::Color4B::BLACK);
    label->setAnchorPoint(ember::Vec2(0.5f, 0.5f));
    label->setName(name);
    adLayer->addChild(label);
    return label;
}

void NativeAdLayer::loadNative(NativeType type) {
    // Dropped first so that getBinder() gives null after a failed load instead of the binder of an
    // earlier one.
    binder.reset();
    // Stored in the member before load() is called, because the answer arrives inside that call
    // and loaded() draws through this pointer.
    client = std::make_unique<NativeAdClient>(ANDROID_API_KEY, ANDROID_SPOT_ID);
    client->load(
        [this, type](int resultCode, const std::string& message) { loaded(type, resultCode, message); });
}

void NativeAdLayer::loaded(NativeType type, int resultCode, const std::string& message) {
    if (resultCode != NativeAdClient::RESULT_OK) {
        ember::log("NativeAd load error. resultCode:%d, Message:%s", resultCode, message.c_str());
        return;
    }
    // For TEXT_ONLY the image name is empty, so render() skips the picture and leaves the image
    // view as it was.
    binder = std::make_unique<NativeAdViewBinder>(
        NativeAdViewBinder{NativeAdViewBinder::ADVERTISER_VIEW, NativeAdViewBinder::LONG_TEXT_VIEW,
                           type == TEXT_ONLY ? "" : NativeAdViewBinder::IMAGE_VIEW});
    client->render(adLayer.get(), *binder);
}

void NativeAdLayer::releaseNative() {
    binder.reset();
    client.reset();
}
