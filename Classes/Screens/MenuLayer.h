#pragma once

#include <functional>

#include "App/BaseLayer.h"

namespace ember {
class Node;
class Widget;
}  // namespace ember

/// The in-game menu that the item bar's menu button opens on the current scene layer: the hint
/// (through a rewarded video unless already unlocked), the settings, a new game, the way back to
/// the title, the links and the privacy policy. While it exists GameManager's menu flag is raised,
/// and its per-frame update polls the rewarded video to its end.
class MenuLayer : public BaseLayer {
public:
    /// The layer's tag while the menu is in play; leaving for the title sets -1.
    static constexpr int IN_PLAY_TAG = 100;
    /// The depth of the privacy popup inside the menu.
    static constexpr int PRIVACY_DEPTH = 9998;

    /// A new menu, already fading in; add it to the current scene layer.
    static MenuLayer* create();

    /// Raises the menu flag and hides the native video panels.
    MenuLayer();
    /// Lowers the menu flag and, unless the player left for the title, chooses the panel again.
    ~MenuLayer() override;

    /// Builds the menu and fades it in with input blocked for 0.5 s; fails only when the layer
    /// base fails (a missing file or button is logged and left out).
    bool init() override;
    /// Polls the rewarded video while one plays.
    void update(float dt) override;

    /// Attaches the handlers of the nine buttons ("help" has none).
    void setupButtons();
    /// Runs the callback when a touch on the widget ends; the menu's taps ignore GameManager::isTouch.
    void setWidgetEvent(ember::Widget* widget, const std::function<void(ember::Ref*)>& callback);
    /// Fades the menu out with input blocked and removes it.
    void close();
    /// Asks whether to watch a video for the hint; Yes starts the rewarded video.
    void showFrameLayer();
    /// After 0.5 s a tutorial on the current scene layer; the menu closes at once (nothing calls it).
    void showTutorialLayer();

    /// Kept for the menu's volume icon, which this game does not show.
    void setupVolumeIcon();
    void switchingVolume();
    void setVolumeTexture();

private:
    /// The ten buttons of the scene file.
    void findButtons();
    /// The tappable "res/yszc.png" entry that opens the privacy popup.
    void setupPrivacyEntry();
    /// The Yes/No popup of a new game; Yes drops all progress and goes to the title.
    void askRetry();

    ember::Node* root = nullptr;
    ember::Widget* closeButton = nullptr;
    ember::Widget* backButton = nullptr;
    ember::Widget* hintButton = nullptr;
    ember::Widget* otherAppButton = nullptr;
    ember::Widget* shareButton = nullptr;
    ember::Widget* reviewButton = nullptr;
    ember::Widget* retryButton = nullptr;
    ember::Widget* helpButton = nullptr;
    ember::Widget* aboutAsButton = nullptr;
    ember::Widget* settingButton = nullptr;
};
