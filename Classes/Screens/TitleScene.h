#pragma once

#include <string>

#include "Screens/Scene.h"

namespace ember {
class Button;
class ImageView;
}  // namespace ember

/// The title screen: an intro of fades over the title music, then a tap anywhere on the cover
/// image "fade" turns the screen white and starts the game. After the first clear it shows the
/// bonus-hunt markers. The buttons of its scene file have no handlers.
class TitleScene : public Vantor::Scene {
public:
    static TitleScene* create();

    /// Builds the screen and starts the intro; a missing part is logged and left out.
    bool init() override;

    /// Loads the scene file, finds the parts, shows the bonus markers once the game was cleared
    /// and starts the intro.
    void createButtons();
    /// The intro: after the lead-in the music starts and the cover fades out; the name and the
    /// challenge mark fade in; the cover takes taps from 5.4 s after the lead-in.
    void fadeImages();
    /// Fades the title to white, then changes to the scene of the type; input stays blocked
    /// until the change has started, so one tap makes one change.
    void sceneTransition(int sceneType);

    // Not part of the title's flow: nothing calls these.
    /// The name fades in after the lead-in; the buttons follow and take taps; then the
    /// notification is set up.
    void fadeLabels();
    /// Slides a picture in over the title (from below, or shown in place) with input blocked;
    /// a tap takes it away again.
    void showImage(const std::string& file, bool slideFromBelow);
    /// Asks whether to drop all progress; Yes starts a new game.
    void showFrameLayer();
    /// Empty.
    void showReviewLayer();
    /// Empty; the title runs it while it is built.
    void showSnow();
    /// (a + b + c) / 3 in whole numbers.
    static float getAvetage(int a, int b, int c);

private:
    /// 0 at the start of the run, 2 s when entered from another scene during its fade.
    static float leadIn();
    /// The name and the challenge mark fade in; the cover takes taps at the end.
    void fadeInLabels();
    /// The picture of showImage leaves (downwards when it came from below) and is removed.
    void hideImage(ember::ImageView* image, bool slideFromBelow);

    ember::Button* newGame = nullptr;
    ember::Button* loadGame = nullptr;
    ember::Button* credit = nullptr;
    ember::Button* titleName = nullptr;
    ember::ImageView* fade = nullptr;
    ember::ImageView* challenge = nullptr;
    /// The lead-in of the intro, fixed when the title is built.
    float delay = 0;
};
