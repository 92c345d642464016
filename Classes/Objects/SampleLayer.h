#pragma once

#include "Objects/ObjectLayer.h"

/// The bare skeleton of a close-up, kept as the pattern new close-ups start from; nothing opens it.
class SampleLayer : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "SampleLayer.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static SampleLayer* create();
    /// The common opening: the scene file with its "front" as the one view, then the fade-in.
    bool init() override;
    /// Nothing to redraw in the skeleton.
    void loadLayer() override;

    /// Nothing to do frame by frame; the hook is not scheduled.
    void update(float dt) override;

    using ObjectLayer::close;
    /// Does nothing: this view never ends by itself.
    void close();
};
