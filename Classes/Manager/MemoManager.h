#pragma once

#include "App/BaseLayer.h"

/// Decides whether the memo pad may open and opens it on the current scene layer. A layer only
/// for the create idiom: it is never on screen.
class MemoManager : public BaseLayer {
public:
    /// The single manager, created on first use and never released.
    static MemoManager* getInstance();

    /// Opens the memo pad while enableFlg is set; nothing otherwise.
    void show();
    /// Claims every touch (never called: the manager is never on screen).
    bool onTouchBegan(ember::Touch* touch) override;

    /// The memo may open only while set: once the tutorial has been seen, and not while the
    /// settings are open.
    bool enableFlg = false;
};
