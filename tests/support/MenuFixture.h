#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/StandInActivity.h"
#include "GameSceneFixture.h"
#include "Screens/MenuLayer.h"
#include "ember/Widget.h"

namespace sumiro::test {

/// The game scene of GameSceneFixture with the menu the item bar's button opens, and the Java
/// methods the stand-in activity was asked for.
class MenuFixture : public GameSceneFixture {
protected:
    using Names = std::vector<std::string>;
    static constexpr int kMenuFadeFrames = 30;  // 0.5 s
    /// Where the item bar's menu button is.
    static constexpr ember::Vec2 kMenuButton{590, 1056};

    static StandInActivity& activity() { return StandInActivity::getInstance(); }
    /// The Java methods asked for since the last call, oldest first.
    static Names asked();

    /// The menu the item bar's button opened; its opening fade and block are over.
    MenuLayer* openMenu();

    /// The last child of the game scene's layer of the kind, or nullptr.
    template <class T>
    T* last() const {
        T* found = nullptr;
        for (ember::Node* child : game->getChildren()) {
            if (auto* typed = dynamic_cast<T*>(child)) found = typed;
        }
        return found;
    }
    template <class T>
    int count() const {
        int n = 0;
        for (ember::Node* child : game->getChildren())
            n += dynamic_cast<T*>(child) ? 1 : 0;
        return n;
    }
    /// A widget anywhere under the node, found by name.
    static ember::Widget* widget(const ember::Node* under, const std::string& name);
};

}  // namespace sumiro::test
