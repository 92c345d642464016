#pragma once

#include <string>

#include "ember/Layer.h"

namespace Vantor {

/// The base of the five scene layers: a plain layer with empty touch hooks that the touch
/// forwarder calls with plain world points.
class Scene : public ember::Layer {
public:
    virtual void touch(ember::Vec2 point);
    virtual void touchMoved(ember::Vec2 point);
    virtual void touchEnded(ember::Vec2 point);
    virtual void touch(ember::Vec2 point, int id);
    virtual void touchMoved(ember::Vec2 point, int id);
    virtual void touchEnded(ember::Vec2 point, int id);

    /// Scene layers initialise as plain nodes, so they keep a node's size (0, 0).
    bool init() override;

protected:
    /// Loads the screen's scene file and adds its root as a child; nullptr (logged) when the
    /// file is missing or damaged.
    ember::Node* loadSceneFile(const std::string& fileName);
};

}  // namespace Vantor
