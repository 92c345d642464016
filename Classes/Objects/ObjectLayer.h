#pragma once

#include <functional>
#include <string>
#include "App/BaseLayer.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Objects/ObjectParts.h"
#include "Screens/BonusListLayer.h"
#include "ember/RefVector.h"
#include "ember/Widget.h"

class GameScene;

/// The base of the room and of every close-up: a transparent layer with views of which one is
/// shown at a time. It pushes itself onto the game scene's layer stack when it opens, and the
/// game scene pops it through close().
///
/// A close-up is written as its scene file, its parts, its taps and its rewards:
///
///     bool Watermelon::init() {
///         if (!initWithLayerName(LAYER_NAME)) return false;  // "front" is the one view
///         watermelon = parts().named(ObjectConstants::ObjectName::WATERMELON);
///         setWidgetEvent(watermelon, [this] { if (isSelected(ItemManager::KNIFE)) cut(); });
///         return loadAndShow();
///     }
class ObjectLayer : public BaseLayer {
public:
    /// The turn of switchThePoint: the footer's right button passes RIGHT, its left LEFT.
    enum class Direction { RIGHT = 1, LEFT = 3 };

    /// The rectangle of every close-up (the room is four walls wide).
    static constexpr ember::Rect CLOSE_UP_RECT{0, 0, 640, 736};
    /// Where the zoom of open() ends: the middle of a close-up.
    static constexpr ember::Vec2 CLOSE_UP_CENTRE{320, 368};
    /// The fade of an item picked up in a close-up; the item reaches the bar when it ends.
    static constexpr float PICK_UP_SECONDS = 0.2f;

    /// A layer over the rectangle (parent space); nullptr when the layer base fails.
    static ObjectLayer* create(const ember::Rect& rect);
    /// The opening: places the layer, pushes it onto the game scene when that is the current
    /// scene layer, and blocks input with GameManager::isTouch raised for `duration`; then the
    /// native video panel is chosen for the new top.
    virtual bool initWithRect(const ember::Rect& rect);

    /// A close-up showing one full picture (touch on, so taps stop there), already fading in;
    /// the caller adds it as its child. nullptr when the layer base fails.
    static ObjectLayer* createDummyObjectLayer(const std::string& image);
    /// The same, zooming in from the widget's position through open() instead.
    static ObjectLayer* createDummyObjectLayer(const std::string& image, ember::Widget* from);

    /// Fades the current view in over `duration`, input blocked meanwhile.
    void show();
    /// Zooms the current view in from the point to the middle in 0.2 s, input blocked meanwhile.
    void open(ember::Vec2 from);
    /// Turns to the neighbouring view in 0.2 s, input blocked meanwhile; currentIndex names the
    /// new view at once. A layer with fewer than two views logs it and stays.
    virtual void switchThePoint(Direction direction);
    /// Redraws the layer from the game state; nothing to draw here.
    virtual void loadLayer();
    /// Sets counter to -1000, then the closing fade over `duration`, then done (which the game
    /// scene uses to pop the layer).
    virtual void close(std::function<void()> done);

    /// Runs the callback each time a touch on the widget ends; unlike the layer base's form it
    /// ignores GameManager::isTouch. A null widget binds nothing.
    void setWidgetEvent(ember::Widget* widget, std::function<void()> callback);
    /// The widget is the pick-up of the item: shown until the item is got; a tap puts the item
    /// into the bar (or shows the full-bar popup with six held).
    void setItemEvent(ItemManager::ItemType item, ember::Widget* widget);
    /// The general pick-up: with `needed` (not NONE) a tap acts only while that item is selected
    /// and skips the full-bar check; `done` runs just before the item is added.
    void setItemEvent(ItemManager::ItemType item, ember::Widget* widget, ItemManager::ItemType needed,
                      std::function<void()> done);
    /// The widget is the bonus cat of the location: shown after the first clear until found; a
    /// tap counts the find (the eighth leads to the clear scene).
    void setBonusGameItem(BonusListLayer::LocationType location, ember::Widget* widget);
    /// The cut-in: the pictures "action_1" .. "action_10" of the first view fade in 2 s apart
    /// from `delay`, input is blocked for 2n + 2 delay + 1 s, and 1 s before that ends they all
    /// fade out (fadeOut) or stay.
    void runActions(float delay, bool fadeOut);

    int getCurrentIndex() const { return currentIndex; }
    const ember::RefVector<ember::Widget>& getViews() const { return views; }
    float getCounter() const { return counter; }
    /// The scene file given to initWithLayerName or loadLayerFile, "" before.
    const std::string& getLayerName() const { return sceneFile; }

protected:
    /// How a reward unlocked elsewhere comes into view (see revealOnce).
    struct Reveal {
        float delay = 1.0f;           // until the reveal runs, as a delay on this layer
        float blockSeconds = 0;       // timed input block from now; 0 for none
        const char* sound = nullptr;  // effect played at once; nullptr for none
        float volume = 1.0f;
    };

    // --- the common opening -----------------------------------------------------------------
    /// initWithRect(CLOSE_UP_RECT), then the scene file with its "front" as the one view.
    /// False only when the layer base fails; a missing file or "front" is logged and leaves
    /// the close-up empty but working.
    bool initWithLayerName(const char* layerName);
    /// Loads the scene file and adds its root as a child; the root, or nullptr (logged).
    ember::Node* loadLayerFile(const char* layerName);
    /// The end of init(): loadLayer() once, then show(); returns true.
    bool loadAndShow();

    // --- parts ------------------------------------------------------------------------------
    /// Finds parts under "front" (the first view).
    ObjectParts parts() const;
    /// Finds parts under another node of the file (a drawer, a box, the file's root).
    ObjectParts partsOf(ember::Node* parent) const;

    // --- game state, as the close-ups read it ----------------------------------------------
    static bool hasGot(ItemManager::ItemType item);
    static bool hasUsed(ItemManager::ItemType item);
    static bool isComplate(ProgressManager::ConditionType condition);
    /// Whether the item is the one selected in the item bar.
    static bool isSelected(ItemManager::ItemType item);
    /// With six items held, shows the full-bar popup and answers true: the caller then gives
    /// nothing, so no item is marked got that no slot can show.
    static bool refuseOnFullBar();

    // --- rewards and leaving ----------------------------------------------------------------
    /// For loadLayer: when `unlocked` holds and the marker is not complete, completes the marker
    /// at once (saved) and runs `reveal` after 1 s. Returns whether the reveal was started.
    bool revealOnce(bool unlocked, ProgressManager::ConditionType marker, std::function<void()> reveal);
    /// The same with its own delay, input block and sound.
    bool revealOnce(bool unlocked, ProgressManager::ConditionType marker, std::function<void()> reveal,
                    const Reveal& how);
    /// A close-up that ends itself: a separate touch blocker for blockSeconds, the sound (nullptr:
    /// none), and after `delay` the game scene pops the top layer.
    void closeItself(float blockSeconds, const char* sound, float volume, float delay);
    /// Counts a bonus find, as the bonus pick-up's tap does after its fade: the counter, the
    /// sound, the item close-up, the widget's actions stopped, and after the eighth the way to
    /// the clear scene.
    void countBonusFind(BonusListLayer::LocationType location, ember::Widget* widget);
    /// The current scene layer when it is the game scene, else nullptr.
    static GameScene* gameScene();
    /// GameScene::removeObjectLayer() on the current scene layer; logged when it is not the game scene.
    static void removeTopLayer();

    /// The view at currentIndex, or nullptr for a layer without views.
    ember::Widget* currentView() const;

    /// Fade time of show() and close(), and how long the opening blocks input.
    float duration = 0.01f;
    /// Free for subclasses (settle timers, frames); close() sets it far below zero.
    float counter = 0;
    int currentIndex = 0;
    ember::RefVector<ember::Widget> views;

private:
    /// A close-up of one full picture, not yet shown.
    static ObjectLayer* createPictureLayer(const std::string& image);
    /// Shows exactly the view at currentIndex.
    void showCurrentViewOnly();
    /// The pick-up's tap: the full-bar check, then the fade and the item.
    void pickUp(ItemManager::ItemType item, ember::Widget* widget, ItemManager::ItemType needed,
                const std::function<void()>& done);
    /// After the eighth find: input blocked, the music fades, and 1 s later the clear scene.
    static void leaveForTheClearScene();

    std::string sceneFile;
};
