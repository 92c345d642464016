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
    /// Page pictures of the English edition.
    static constexpr const char* EN_SINGLE_TOUCH_ICON = "tutorial_1-1.png";
    static constexpr const char* EN_LONG_TOUCH_ICON = "tutorial_2-1.png";
    static constexpr const char* EN_DOUBLE_TOUCH_ICON = "tutorial_3-1.png";
    static constexpr const char* EN_HINT_ICON = "tutorial_4-1.png";
    static constexpr const char* EN_MUSIC_ICON = "tutorial_5-1.png";
    static constexpr const char* EN_MEMO_ICON = "tutorial_6-1.png";

    /// A new tutorial, its first page on the way in; add it to the current scene layer.
    static TutorialLayer* create();

    /// Raises the tutorial flag for as long as the tutorial exists.
    TutorialLayer();
    ~TutorialLayer() override;

    /// Loads the pages, completes the tutorial condition and shows the first page; fails only
    /// when the layer base fails. Without its pages or its "touch" (logged) it ends at once.
    bool init() override;
    /// Takes every touch that reaches it, so nothing beneath can be tapped.
    bool onTouchBegan(ember::Touch* touch) override;

    // Not part of the tutorial's flow: nothing calls these.
    /// Gives the pages the English edition's pictures.
    void localize();
    /// A one-button hint popup whose button removes the tutorial 1.1 s later.
    void showFrameLayer();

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
