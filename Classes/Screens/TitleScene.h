#pragma once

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

private:
    /// 0 at the start of the run, 2 s when entered from another scene during its fade.
    static float leadIn();
    /// The name and the challenge mark fade in; the cover takes taps at the end.
    void fadeInLabels();

    ember::Button* titleName = nullptr;
    ember::ImageView* fade = nullptr;
    ember::ImageView* challenge = nullptr;
};
