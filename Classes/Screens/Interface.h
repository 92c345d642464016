#pragma once

#include "ember/Layer.h"

namespace ember {
class TouchListener;
}
namespace Vantor {
class Scene;
}

/// The touch forwarder: an invisible layer whose listener never swallows and hands every
/// touch's location to the hooks of the scene layer it serves.
class Interface : public ember::Layer {
public:
    static Interface* create();
    ~Interface() override;

    bool init() override;
    /// The scene layer that receives the touches (expected to be the forwarder's parent).
    void setScene(Vantor::Scene* target) { scene = target; }

    /// Without a scene the touch is not followed; otherwise forwarded and followed.
    bool onTouchBegan(ember::Touch* touch) override;
    void onTouchMoved(ember::Touch* touch) override;
    void onTouchEnded(ember::Touch* touch) override;
    /// A cancelled touch reaches no hook.
    void onTouchCancelled(ember::Touch* touch) override;

private:
    Vantor::Scene* scene = nullptr;
    ember::TouchListener* listener = nullptr;
};
