#pragma once

#include <functional>
#include <string>

#include "App/BaseLayer.h"

namespace ember {
class Node;
class Widget;
}  // namespace ember

/// A numeric keypad that slides up from the bottom edge and takes a six-digit pass code. It has no
/// touch listener of its own: touches beside its buttons reach what lies beneath. Created hidden.
class KeyBoardLayer : public BaseLayer {
public:
    static constexpr const char* LAYER_NAME = "KeyBoardLayer.csb";
    /// Six decimal digits; a setting of the build.
    static const char* const PASSCODE;
    /// The longest entry.
    static constexpr int MAX_LENGTH = 6;

    static KeyBoardLayer* create();
    /// Loads the keypad and binds its buttons; fails only when the coloured layer fails (a
    /// missing file or button is logged and left out).
    bool init() override;

    /// Slides the keypad up with input blocked meanwhile (0.2 s) and shows the layer.
    void show();
    /// Slides the keypad down and hides the layer; a wrong six-character entry is cleared 1 s later.
    void close();
    /// Gives a key its press shade ("black"), its click and its effect on the entry.
    void setupButton(ember::Widget* button);
    /// Nothing to do frame by frame; the hook is never scheduled.
    void update(float dt) override;

    const std::string& getText() const { return text; }
    bool isShown() const { return shown; }

private:
    /// What a key does when a touch on it ends.
    void press(const ember::Widget* button);
    /// Moves the keypad panel to the height in 0.2 s, then runs the step.
    void slideKeypad(float y, std::function<void()> then);

    ember::Node* root = nullptr;
    ember::Node* key = nullptr;
    std::string text;
    bool shown = false;
};
