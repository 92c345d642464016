#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ember/Layer.h"

namespace ember {
class Widget;
}

namespace Vantor {

/// The base of the five scene layers: a plain layer with empty touch hooks that the touch
/// forwarder calls with plain world points.
class Scene : public ember::Layer {
public:
    /// A scene layer that dies while current (the end of the process, a test) stops being current.
    ~Scene() override;

    /// A touch began, moved or ended at the world point; empty here. The forms with an id are
    /// called by nothing.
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
    /// A direct child of the parent with the name and kind, or nullptr with one log line naming
    /// the scene file. A null parent (already logged) gives nullptr quietly.
    template <class T>
    T* partNamed(const ember::Node* parent, std::string_view name) const {
        if (!parent) return nullptr;
        T* part = parent->getChildByName<T>(name);
        if (!part) logMissingPart(name);
        return part;
    }
    /// Runs the callback when a touch on the widget ends. Unlike the game's own tap helpers it
    /// does not look at GameManager::isTouch. A null widget is ignored.
    void setWidgetEvent(ember::Widget* widget, std::function<void(ember::Ref*)> callback);
    /// Runs fn after the delay as an action of this layer, so it is dropped with the layer.
    void runDelayed(float seconds, std::function<void()> fn);

private:
    void logMissingPart(std::string_view name) const;

    std::string sceneFile;
};

}  // namespace Vantor
