#pragma once

#include "Objects/ObjectLayer.h"
#include "Screens/Scene.h"
#include "ember/RefVector.h"

namespace ember {
class Button;
class Widget;
}  // namespace ember

/// The scene layer in which the game is played: header, footer, the room container and the
/// layer stack of the room and the open close-ups (the top one is last).
class GameScene : public Vantor::Scene {
public:
    static GameScene* create();
    bool init() override;

    /// A copy of the layer stack, top last.
    ember::RefVector<ObjectLayer> getObjectLayers() const { return objectLayers; }
    /// Pushes a layer onto the stack.
    void addObjectLayer(ObjectLayer* layer);
    /// false locks the back button and makes the blocker take touches; true frees both.
    void setTouchBlockEnabled(bool enabled);
    void showParticle();
    void hiddenParticle();

private:
    ember::Widget* header = nullptr;
    ember::Widget* footer = nullptr;
    ember::Widget* roomContainer = nullptr;
    ember::Button* backButton = nullptr;
    ember::Button* leftButton = nullptr;
    ember::Button* rightButton = nullptr;
    ember::Widget* blocker = nullptr;
    ember::RefVector<ObjectLayer> objectLayers;
};
