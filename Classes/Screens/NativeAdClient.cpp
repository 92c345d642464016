/*
 * Answers advertisement requests from one answer shared by the whole process. A load copies that
 * answer into the client when its code is RESULT_OK, and a later render writes the copied texts
 * and picture into named child views. Because a client draws from its own copy, replacing the
 * shared answer changes nothing until that client loads again.
 */
#include "Screens/NativeAdClient.h"

#include <utility>

#include "Screens/NativeAdViewBinder.h"
#include "ember/ImageView.h"
#include "ember/Label.h"
#include "ember/Log.h"

namespace {
// The stand-in network.
NativeAdClient::Answer& answer() {
    static NativeAdClient::Answer current;
    return current;
}

template <class View>
View* viewOf(ember::Node* widget, const std::string& name) {
    auto* view = widget->getChildByName<View>(name);
    if (!view) ember::log("NativeAdClient: the advertisement widget has no view \"%s\"", name.c_str());
    return view;
}

void fillLabel(ember::Node* widget, const std::string& view, const std::string& text) {
    // Returning here keeps a part that was left out on purpose from being logged as a missing
    // view.
    if (view.empty()) return;
    if (auto* label = viewOf<ember::Label>(widget, view)) label->setString(text);
}
}  // namespace

NativeAdClient::NativeAdClient(std::string key, std::string spot)
    : apiKey(std::move(key)), spotId(std::move(spot)) {}

void NativeAdClient::load(const LoadCallback& callback) {
    const Answer& given = answer();
    if (given.resultCode == RESULT_OK) {
        advertisement = given;
    } else {
        // A failed load also drops the advertisement of an earlier successful one.
        advertisement.reset();
    }
    // The callback runs before load() returns but after the state is set, so it may call render()
    // straight away.
    if (callback) callback(given.resultCode, given.message);
}

void NativeAdClient::render(ember::Node* widget, const NativeAdViewBinder& binder) const {
    if (!widget || !advertisement) {
        ember::log("NativeAdClient: nothing to draw (%s)", widget ? "no advertisement loaded" : "no widget");
        return;
    }
    fillLabel(widget, binder.advertiser, advertisement->advertiser);
    fillLabel(widget, binder.longText, advertisement->longText);
    if (!binder.image.empty()) {
        if (auto* image = viewOf<ember::ImageView>(widget, binder.image))
            image->loadTexture(advertisement->image);
    }
}

void NativeAdClient::setAnswer(Answer replacement) {
    answer() = std::move(replacement);
}
