#pragma once

#include "ember/Node.h"
#include "ember/WeakRef.h"

class BaseLayer;

/// Keeps input blocking (one shared latch and separate timed blockers) and the flags that
/// tell which overlay is open.
class GameManager : public ember::Node {
public:
    /// The global depth of every input blocker, above anything the screens draw.
    static constexpr float BLOCKER_DEPTH = 1000;

    /// The single manager, created on first use and never released.
    static GameManager* getInstance();
    static GameManager* create();

    /// Adds the shared blocking layer to the current scene layer unless one is held.
    void beginIgnoringInteractionEvents();
    /// The shared block, ended after the given time (by whoever's end comes first).
    void beginIgnoringInteractionEvents(float seconds);
    /// Removes the shared blocking layer however many begins preceded it.
    void endIgnoringInteractionEvents();
    /// A separate blocker on the current scene layer that removes itself after its own time.
    void createTouchBlockLayer(float seconds);
    /// Locks (false) or frees (true) the game scene's back button; nothing elsewhere.
    void setGameSceneTouchEnabled(bool enabled);
    /// Adds a new tutorial to the current scene layer at the default depth.
    void showTutorialLayer();
    /// Passed on to the game scene, which does nothing with them.
    void showParticle();
    void hiddenParticle();

    void setItemViewLayerFlg(bool flag) { itemViewLayerFlg = flag; }
    bool isItemViewLayer() const { return itemViewLayerFlg; }
    void setMenuLayerFlg(bool flag) { menuLayerFlg = flag; }
    bool isMenuLayer() const { return menuLayerFlg; }
    void setTutorialFlg(bool flag) { tutorialFlg = flag; }
    void setHintViewFlg(bool flag) { hintViewFlg = flag; }
    bool isHintViewLayer() const { return hintViewFlg; }

    /// Raised while a close-up or the memo pad opens; the tap helpers skip taps meanwhile.
    static bool isTouch;

private:
    GameManager() = default;

    /// The held shared layer, or nullptr when none is held. A layer that was destroyed or
    /// left the running scene with its scene no longer counts as held.
    BaseLayer* heldBlockingLayer() const;

    bool itemViewLayerFlg = false;
    bool menuLayerFlg = false;
    bool tutorialFlg = false;
    bool hintViewFlg = false;
    // Not owned: the scene layer it stands on keeps it.
    ember::WeakRef<BaseLayer> blockingLayer;
};
