#pragma once

#include "Objects/ObjectLayer.h"

/// The calendar of the left wall's calendar corner seen up close; nothing in it reacts.
class Calender : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Calender.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static Calender* create();
    /// The common opening: the scene file with its "front" as the one view, then the fade-in.
    bool init() override;
    /// Nothing to redraw: the calendar never changes.
    void loadLayer() override;

    /// Nothing to do frame by frame; the hook is not scheduled.
    void update(float dt) override;

    using ObjectLayer::close;
    /// Does nothing: this view never ends by itself.
    void close();
};
