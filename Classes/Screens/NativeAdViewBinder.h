#pragma once

#include <string>

/// Our stand-in for the advertising network's view binder: the names of the views of an
/// advertisement widget that get the parts of a native advertisement. An empty name leaves that
/// part out.
struct NativeAdViewBinder {
    /// The names the network expects its views to have.
    static constexpr const char* ADVERTISER_VIEW = "nativeAdAdvertiser";
    static constexpr const char* LONG_TEXT_VIEW = "nativeAdLongText";
    static constexpr const char* IMAGE_VIEW = "nativeAdImage";

    std::string advertiser;
    std::string longText;
    std::string image;
};
