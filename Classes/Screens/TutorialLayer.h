#pragma once

#include "App/BaseLayer.h"
#include "ember/RefVector.h"

namespace ember {
class Widget;
}

/// The first-run tutorial over the game scene: five pages, each advanced by a tap on "touch".
/// Opening it marks the tutorial seen; passing the last page allows the memo pad.
class TutorialLayer : public BaseLayer {
public:
    static TutorialLayer* create();

    /// Raises the tutorial flag for as long as the tutorial exists.
    TutorialLayer();
    ~TutorialLayer() override;

    /// Loads the pages, completes the tutorial condition and shows the first page; fails only
    /// when the layer base fails.
    bool init() override;
    /// Takes every touch that reaches it, so nothing beneath can be tapped.
    bool onTouchBegan(ember::Touch* touch) override;

private:
    /// A tap on "touch": fades the fully shown page out, then shows the next or ends.
    void nextPage();
    /// The page has faded out: the next one comes in, or the tutorial ends after the last.
    void pageGone();
    /// Fades the tutorial out and removes it; the memo pad is allowed from then on.
    void finish();

    ember::RefVector<ember::Node> pages;
    size_t pageIndex = 0;
    ember::Widget* touchArea = nullptr;
};
