#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Condition.h"
#include "Data/Item.h"
#include "GameFixture.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Objects/ObjectLayer.h"
#include "Screens/GameScene.h"
#include "Screens/ItemListLayer.h"
#include "ember/ImageView.h"
#include "ember/Particle.h"
#include "ember/Widget.h"

namespace sumiro::test {

/// The launched game entering the game scene of a later game (tutorial seen) past its fade, with
/// the room on the stack and the audio's and the activity's records cleared; with the helpers for
/// the close-ups on it: opening them on the room, holding and selecting items, and reading the
/// progress, the blockers and the footer.
class GameSceneFixture : public GameFixture {
protected:
    using Type = ProgressManager::ConditionType;
    using Group = ProgressManager::FusumaType;
    /// From the tap on an item in a close-up to the item in the bar: the fade, then the frame
    /// that adds it.
    static constexpr int kPickUpFrames = framesFor(ObjectLayer::PICK_UP_SECONDS) + 1;

    /// Who enters the game scene: SetUp, or the test once it has saved what the game starts from.
    enum class Entry { IN_SET_UP, BY_TEST };
    explicit GameSceneFixture(Entry entry = Entry::IN_SET_UP) : entry_(entry) {}

    void SetUp() override;

    /// Saves the items as got (in the bar) and the conditions and the tutorial as complete, then
    /// enters the game scene.
    void enterGame(const std::vector<ItemManager::ItemType>& got = {},
                   const std::vector<Type>& complete = {});
    /// Enters the game scene of the first game, whose tutorial has not been seen.
    void enterFirstGame();

    /// Adds a close-up to the room, as its opener does; no frame has run yet.
    template <class T>
    T* open(T* view) {
        EXPECT_NE(view, nullptr);
        if (view) game->getObjectLayers().at(0)->addChild(view);
        return view;
    }
    template <class T>
    T* open() {
        return open(T::create());
    }
    /// The same, past the opening, ready for taps.
    template <class T>
    T* openReady(T* view) {
        open(view);
        frames(2);
        return view;
    }
    template <class T>
    T* openReady() {
        return openReady(T::create());
    }
    ObjectLayer* top() const { return game->getObjectLayers().back(); }
    /// The top close-up as T, or nullptr when another class is on top.
    template <class T>
    T* topAs() const {
        return dynamic_cast<T*>(top());
    }
    /// Whether the top close-up is the full picture of the file.
    bool topShowsPicture(const std::string& file) const;
    size_t stackSize() const { return game->getObjectLayers().size(); }
    /// Pops the top close-up as the back button does, past its closing fade.
    void closeTop();
    /// A tap on the game scene's back button.
    static void pressBack();
    /// Whether the game scene's back button is locked.
    bool backLocked() const;

    /// A close-up's first view and a part of it, e.g. a stick's "fire".
    static ember::Widget* front(const ObjectLayer* view);
    static ember::Widget* part(const ObjectLayer* view, const std::string& name);
    static ember::Node* partOf(const ObjectLayer* view, const std::string& parent, const std::string& name);
    /// The particle of a part.
    static ember::Particle* particleOf(const ObjectLayer* view, const std::string& parent);
    /// The pictures the image view shows over the frames, each change once.
    static std::vector<std::string> recordFrames(const ember::ImageView* picture, int frameCount);

    /// Puts the item into the bar unless it is there and selects it with a tap on its slot.
    void select(ItemManager::ItemType item);
    /// Whether a slot of the bar holds the item.
    bool barHolds(ItemManager::ItemType item) const;
    static void obtain(ItemManager::ItemType item);
    /// Obtains the item and uses it.
    static void use(ItemManager::ItemType item);
    static bool hasGot(ItemManager::ItemType item);
    static bool hasUsed(ItemManager::ItemType item);
    static void complete(Type condition);
    static bool isComplete(Type condition);
    /// The open-panel bits of a group, and storing them.
    static int bits(Group group);
    static void store(Group group, int openBits);
    /// A new game's tables, panels and lock entries (as the menu's retry leaves them).
    static void resetProgress();
    /// The track playing now, "" when none.
    static std::string music();

    GameScene* game = nullptr;

private:
    void enter();

    Entry entry_;
};

}  // namespace sumiro::test
