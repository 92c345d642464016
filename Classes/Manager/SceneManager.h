#pragma once

#include "ember/Node.h"
#include "ember/Types.h"

namespace ember {
class PhysicsContact;
class Scene;
}  // namespace ember
namespace Vantor {
class Scene;
}

/// Builds every scene by type, replaces the running scene with a fade, remembers the current
/// scene layer and routes physics contacts to the open mini-game host.
class SceneManager : private ember::Node {
public:
    /// The scene kinds; any int converts to it, so an unknown one can be told apart and logged.
    enum SceneType : int { TITLE = 0, GAME = 1, CLEAR = 2, CREDIT = 3, SPLASH = 4 };

    /// The single manager, created on first use and never released.
    static SceneManager* getInstance();

    /// A new scene with a physics world holding the scene layer of the type; that layer becomes
    /// current. An unknown type logs an assertion and builds nothing (nullptr).
    ember::Scene* scene(SceneType type);
    /// Replaces the running scene through a 2-second fade via white.
    void sceneWithFade(SceneType type);
    void sceneWithFade(SceneType type, float seconds);
    void sceneWithFade(SceneType type, ember::Color3B colour);
    /// The type given to the last successful scene().
    SceneType getSceneType() const { return sceneType; }
    /// Gravity and simulation speed of the last built scene's physics world.
    void setGravity(ember::Vec2 gravity, float speed);

    /// The scene that the last scene() built; its physics world takes setGravity.
    ember::Scene* physicsScene = nullptr;
    SceneType sceneType = TITLE;
    /// The scene layer the last scene() created; popups and delayed work go here.
    Vantor::Scene* currentScene = nullptr;

private:
    SceneManager() = default;
    ~SceneManager() override = default;

    /// Hands a contact to the game host when it is the game scene's top layer; always true.
    bool onContactBegin(ember::PhysicsContact& contact);
    void replaceWithFade(SceneType type, float seconds, ember::Color3B colour);
};
