#pragma once

#include <functional>
#include <string>

#include "App/BaseLayer.h"

namespace ember {
class Button;
class TextWidget;
}  // namespace ember

/// The modal message popup: a framed text with an icon and none, one or two buttons. Creating it
/// puts it on the current scene layer; its frame fades in, and a button fades it out and removes
/// it. While it exists the native video panel stays hidden.
class FrameLayer : public BaseLayer {
public:
    /// Which buttons the popup shows; callers pass the numbers.
    enum FrameType { NO_BUTTON = 0, ONE_BUTTON = 1, TWO_BUTTONS = 2 };

    /// Icon pictures.
    struct fileName {
        static constexpr const char* WARNING = "iconmonstr-warning-3-240.png";
        static constexpr const char* HINT = "iconmonstr-light-bulb-18-240-2.png";
        static constexpr const char* ESCAPE = "iconmonstr-handshake-6-240.png";  // not shown
        static constexpr const char* CLEAR = "clear.png";                        // not shown
    };

    /// Button titles.
    static constexpr const char* EN_YES = "是";
    static constexpr const char* EN_NO = "否";
    static constexpr const char* EN_OK = "好";
    static constexpr const char* BORING = "无聊";

    /// A popup that is already on the current scene layer at depth 100; nullptr when the layer
    /// base fails. Do not add it anywhere else.
    static FrameLayer* createWithText(FrameType type, const std::string& text, const std::string& imageFile);

    FrameLayer();
    ~FrameLayer() override;

    /// Builds the popup and shows it; false only when the layer base fails. Without its frame
    /// (missing or damaged scene file) the popup is logged and not shown, so it cannot trap input.
    bool initWithText(FrameType type, const std::string& text, const std::string& imageFile);
    /// Replaces the Yes handler: "yes.mp3", then the callback, then the closing fade.
    void setTouchEvent(const std::function<void()>& callback);
    /// Replaces the message, shrinking it when it is wider than the window.
    void setMessage(const std::string& message);
    /// Adds the popup to the current scene layer at depth 100.
    void show();

private:
    /// Finds the buttons, titles them and gives them their closing handlers.
    void createButtons();
    /// The type's layout: which buttons show, and where.
    void setup();
    /// No buttons: both hidden, the text at the frame's middle height.
    void hiddenButtons();
    /// One button: No hidden, Yes centred and titled EN_OK.
    void hiddenNoButton();
    /// Fades the frame in (true) or out and away (false), blocking input meanwhile.
    void runAnimation(bool open);
    /// Runs the callback when a touch on the button ends, then makes the button untouchable.
    void setWidgetEvent(ember::Button* button, const std::function<void(ember::Ref*)>& callback);

    FrameType type = NO_BUTTON;
    ember::Node* frame = nullptr;
    ember::TextWidget* text = nullptr;
    ember::Button* yesButton = nullptr;
    ember::Button* noButton = nullptr;
};
