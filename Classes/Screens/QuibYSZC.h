#pragma once

#include "ember/Layer.h"
#include "ember/RefPtr.h"
#include "ember/Types.h"

namespace ember {
class ColorLayer;
class Label;
class Sprite;
class Touch;
class TouchListener;
}  // namespace ember

/// The privacy-policy popup of the menu: a black screen with the policy text, which a finger drags
/// up and down, and a close button. A plain layer with a listener of its own that takes every
/// touch nothing above it takes.
class QuibYSZC : public ember::Layer {
public:
    /// The tag of the policy label.
    static constexpr int LABEL_TAG = 99;

    /// A new popup, or nullptr when memory runs out or the layer fails.
    static QuibYSZC* create();
    /// The layer, then the popup's parts.
    bool init() override;
    /// Unregisters the popup's touch listener.
    ~QuibYSZC() override;

    /// Builds the parts in order: black layer, touch, back, button, label.
    void initQuibYSZC();
    /// The black layer over the visible area.
    void initLayer();
    /// The swallowing listener on the black layer; it claims every touch.
    void initTouch();
    /// Nothing: the black layer is the background.
    void initBack();
    /// The close button at the top right; a tap takes the popup away.
    void initbtn();
    /// The policy text, its top at the top edge.
    void initLable();

    /// Drags the label vertically: its top stays between the top edge and where its last line
    /// stands 300 points above the bottom.
    void onTouchMoved(ember::Touch* touch) override;
    /// Nothing.
    void onTouchEnded(ember::Touch* touch) override;

    /// The sprite's box at the given scales, in whole numbers, centred on its position.
    static ember::Rect GetSpriteRect(const ember::Sprite* sprite, float scaleX, float scaleY);

    /// The black layer that holds the button and the label.
    ember::ColorLayer* getBlackLayer() const { return blackLayer; }
    /// The policy text.
    ember::Label* getLabel() const { return label; }

private:
    ember::ColorLayer* blackLayer = nullptr;
    ember::Label* label = nullptr;
    ember::RefPtr<ember::TouchListener> touchListener;
};
