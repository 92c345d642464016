#pragma once

#include "Screens/Scene.h"

namespace ember {
class Button;
class Widget;
}  // namespace ember

/// The ending. Built after an escape it announces the bonus hunt (the "sentence" variant); built
/// with all eight bonus items found it asks for a review (the "review" variant). Either way it
/// marks the game cleared, starts the bonus hunt again, saves, plays the stage-clear music,
/// zooms out of its background and leads back to the title.
class ClearScene : public Vantor::Scene {
public:
    static ClearScene* create();

    /// Counts the bonus finds, builds the chosen variant, then records the clear and resets the
    /// hunt; the stage-clear music follows after 2 s. A missing part is logged and left out.
    bool init() override;

    /// Loads the scene file, picks the variant's panel and tap target, attaches the handlers
    /// and starts the animation.
    void createButtons();
    /// The background zooms out over 10 s; then the tap target fades in and takes taps from 14 s.
    void runAnimation();
    /// The tap target: the review variant leaves; the other fades its panel in and announces
    /// the bonus hunt.
    void showNextLayer();
    /// Input blocked for 2 s with the cat's call, then the popup; the panel and its buttons take
    /// taps again.
    void showFrameLayer();
    /// Back to the title through the scene manager's fade.
    void sceneTransition();
    /// English texts for the review panel (nothing calls it): the label's message and the
    /// buttons' titles, with the fonts cleared.
    void localize();

    /// An empty text that nothing reads.
    static constexpr const char* EN_REVIEW_MESSAGE = "";

private:
    void attachHandlers();
    /// The tap target fades in after 2 s and takes taps after 4 s.
    void revealTapTarget();
    /// The review button, the title button and the panel.
    void setPanelTouchEnabled(bool enabled);
    /// The game counts as cleared and the bonus hunt starts again, saved.
    static void recordClear();

    ember::Widget* background = nullptr;
    ember::Widget* panel = nullptr;
    ember::Widget* tapTarget = nullptr;
    ember::Button* reviewButton = nullptr;
    ember::Button* titleButton = nullptr;
    bool allFound = false;
};
