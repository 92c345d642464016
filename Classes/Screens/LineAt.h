#pragma once

#include "App/BaseLayer.h"

namespace ember {
class Node;
class Widget;
}  // namespace ember

/// A popup that offers the maker's account on a messaging service: its picture opens the account
/// page, its close button shrinks it away. Creating it opens it and stores the "line" marker;
/// show() puts it on the current scene layer.
class LineAt : public BaseLayer {
public:
    static constexpr const char* LAYER_NAME = "LineAt.csb";
    /// The account page; a setting of the build.
    static const char* const ACCOUNT_URL;

    static LineAt* create();
    /// Builds the popup and starts its opening; fails only when the layer base fails. Without its
    /// frame or close button (a damaged file) it is logged, stores nothing and is never shown.
    bool init() override;
    /// Adds the popup to the current scene layer at depth 100.
    void show();
    /// Grows the frame in (true) or shrinks it out and removes the popup (false), with a
    /// separate touch blocker meanwhile. The close button takes touches only while it is open.
    void runAnimation(bool open);

    ember::Node* getFrame() const { return frame; }

private:
    ember::Node* frame = nullptr;
    ember::Widget* closeButton = nullptr;
};
