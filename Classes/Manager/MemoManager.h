#pragma once

#include "App/BaseLayer.h"
#include "ember/WeakRef.h"

class MemoLayer;

/// Decides whether the memo pad may open and opens it on the current scene layer. A layer only
/// for the create idiom: it is never on screen.
class MemoManager : public BaseLayer {
public:
    /// The depth of the memo pad on the scene layer.
    static constexpr int MEMO_Z_ORDER = 200;

    /// The single manager, created on first use and never released.
    static MemoManager* getInstance();

    /// While enableFlg is set: slides in the scene layer's memo pad, or creates one there (it
    /// slides in by itself). Nothing otherwise, nor without a current scene layer.
    void show();
    /// Nothing to close: the pad closes itself.
    void close();
    /// Claims every touch (never called: the manager is never on screen).
    bool onTouchBegan(ember::Touch* touch) override;

    /// The pad found or created by the last show(); nullptr once it is gone.
    MemoLayer* getMemoLayer() const;

    /// The memo may open only while set: once the tutorial has been seen, and not while the
    /// settings are open.
    bool enableFlg = false;

private:
    // Not owned: the scene layer holds the pad and drops it with the scene.
    ember::WeakRef<MemoLayer> memoLayer;
};
