#pragma once

#include <memory>

#include "App/BaseLayer.h"
#include "Screens/NativeAdClient.h"
#include "Screens/NativeAdViewBinder.h"
#include "ember/RefPtr.h"

namespace ember {
class ImageView;
class Label;
class Widget;
}  // namespace ember

/// A host for a native advertisement of the advertising network: it puts the network's two
/// labels and image view into the advertisement widget it is given, loads an advertisement and
/// has the network draw it there.
class NativeAdLayer : public BaseLayer {
public:
    /// Which parts are drawn: every kind but TEXT_ONLY draws the picture too.
    enum NativeType { IMAGE = 1, TEXT_ONLY = 3 };

    /// The network's application key (40 lower-case hexadecimal digits) and spot (6 digits) on
    /// this platform, and the pair of the other platform; settings of the build.
    static const char* const ANDROID_API_KEY;
    static const char* const ANDROID_SPOT_ID;
    static const char* const OTHER_API_KEY;
    static const char* const OTHER_SPOT_ID;
    /// The labels' system font size.
    static constexpr float FONT_SIZE = 14;

    /// A host for the widget, or nullptr for a null widget.
    static NativeAdLayer* createWithAdLayer(ember::Widget* widget);
    /// Frees the network's client and binder.
    ~NativeAdLayer() override;
    /// The transparent layer base; the network's empty views are added to the widget.
    bool initWithAdLayer(ember::Widget* widget);

    /// Loads an advertisement for this platform's spot; once it has come, draws it into the
    /// widget. A failed load is logged with its result code.
    void loadNative(NativeType type);
    /// Frees the client and the binder and forgets both.
    void releaseNative();

    ember::Widget* getAdLayer() const { return adLayer.get(); }
    /// The widget's size when the host was made.
    ember::Size getAdSize() const { return adSize; }
    ember::Label* getAdvertiserLabel() const { return advertiserLabel; }
    ember::Label* getLongTextLabel() const { return longTextLabel; }
    ember::ImageView* getImageView() const { return imageView; }
    const NativeAdClient* getClient() const { return client.get(); }
    const NativeAdViewBinder* getBinder() const { return binder.get(); }

private:
    /// The answer to a load: the binder and the drawing, or the log line.
    void loaded(NativeType type, int resultCode, const std::string& message);
    /// One of the network's labels, empty and named as its binder expects.
    ember::Label* addLabel(const char* name);

    ember::RefPtr<ember::Widget> adLayer;
    ember::Size adSize;
    ember::Label* advertiserLabel = nullptr;
    ember::Label* longTextLabel = nullptr;
    ember::ImageView* imageView = nullptr;
    std::unique_ptr<NativeAdClient> client;
    std::unique_ptr<NativeAdViewBinder> binder;
};
