#pragma once

#include <functional>
#include <string>

#include "Objects/ObjectLayer.h"
#include "Screens/Scene.h"
#include "ember/RefVector.h"

namespace ember {
class Button;
class Widget;
}  // namespace ember
class BonusListLayer;
class ItemListLayer;

/// The scene layer in which the game is played: the header with the item bar and the bonus
/// counter, the footer with the turn and back buttons, and the room container. It keeps the
/// layer stack (the room first, the top close-up last) and hands every touch to the top.
class GameScene : public Vantor::Scene {
public:
    /// A new game scene; nullptr when the node fails to initialise.
    static GameScene* create();
    /// Reads ahead the scene files that building the scene loads, logging nothing, so that it
    /// builds them from memory; their errors are still logged when they load.
    static void preloadFiles();
    /// Builds the screen, pushes the room and starts the delayed music, banners and, on the
    /// first game, the tutorial. A missing part of the scene file is logged and left out.
    bool init() override;
    /// Scheduled every frame; nothing to do.
    void update(float dt) override;

    /// A copy of the layer stack, top last.
    ember::RefVector<ObjectLayer> getObjectLayers() const { return objectLayers; }
    /// The item bar in the header; none when the scene file has no header.
    ItemListLayer* getItemListLayer() const { return itemListLayer; }
    /// The bonus counter in the header; none when the scene file has no header.
    BonusListLayer* getBonusListLayer() const { return bonusListLayer; }

    /// Pushes a layer and sets the footer for it.
    void addObjectLayer(ObjectLayer* layer);
    /// Closes the top layer (it leaves the stack when its fade ends) and redraws the one beneath
    /// at once. Nothing with only the room on the stack.
    void removeObjectLayer();
    /// The same for the top n layers at once; the room always stays.
    void removeObjectLayer(int n);
    /// The turn buttons show on the room, the back button on any other top.
    void setBtnVisble(ObjectLayer* top);
    /// Shows or hides the left, right and back buttons directly.
    void setBtnVisble(bool left, bool right, bool back);
    /// false locks the back button and makes the blocker take touches; true frees both.
    void setTouchBlockEnabled(bool enabled);
    /// Redraws every layer of the stack, bottom first.
    void loadObjectLayers();
    /// After 1 s, a one-button hint popup with the text whose button runs the callback.
    void showFrameLayer(const std::string& text, const std::function<void()>& callback);
    /// Kept for their callers; this game shows no particles and needs no bar resizing.
    void adjusumentBarSize();
    void showParticle();
    void hiddenParticle();

    /// Takes the room from getFirstRoom, pushes it and puts it into the container.
    void setupDefaultRoom();
    /// A new room.
    ObjectLayer* getFirstRoom();
    /// Attaches the footer buttons' handlers.
    void setupButtons();
    /// Runs the callback when a touch on the widget ends, unless GameManager::isTouch is raised.
    void setWidgetEvent(ember::Widget* widget, const std::function<void(ember::Ref*)>& callback);
    /// Adds the touch forwarder above every other listener but the blockers.
    void setTouchEvent();

    /// Touch points from the forwarder: passed to the top layer; a move left by more than 40
    /// points from a touch that began beyond x 600 asks for the memo pad.
    using Vantor::Scene::touch;
    using Vantor::Scene::touchEnded;
    using Vantor::Scene::touchMoved;
    void touch(ember::Vec2 point) override;
    void touchMoved(ember::Vec2 point) override;
    void touchEnded(ember::Vec2 point) override;
    /// Forgets the swipe start; the forwarder never calls it.
    virtual void touchCancelled(ember::Vec2 point);

private:
    /// Finds the header, footer, container, blocker and buttons under the scene file's root.
    void findParts(ember::Node* root);
    /// The item bar, then the bonus counter, into the header; neither without a header.
    void setupHeader();
    /// On the first game the tutorial after 1 s; later games allow the memo pad at once.
    void setupTutorial();
    /// The pop's end: the layer leaves its parent and the stack, and the footer follows the top.
    std::function<void()> popWhenClosed(ObjectLayer* layer);
    /// Closes the layer at the index and redraws the one beneath it.
    void closeLayerAt(size_t index);
    /// Turns the top layer, as the footer's left and right buttons do.
    void turn(ObjectLayer::Direction direction);
    ObjectLayer* topLayer() const { return objectLayers.back(); }

    ember::Vec2 swipeStart;
    ember::Widget* header = nullptr;
    ember::Widget* footer = nullptr;
    ember::Widget* roomContainer = nullptr;
    ember::Button* backButton = nullptr;
    ember::Button* leftButton = nullptr;
    ember::Button* rightButton = nullptr;
    ember::Widget* blocker = nullptr;
    ItemListLayer* itemListLayer = nullptr;
    BonusListLayer* bonusListLayer = nullptr;
    ember::RefVector<ObjectLayer> objectLayers;
};
