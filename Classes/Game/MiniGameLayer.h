#pragma once

#include <string>
#include <vector>

#include "App/BaseLayer.h"
#include "Manager/ProgressManager.h"
#include "Objects/ObjectParts.h"

namespace ember {
class ImageView;
class PhysicsContact;
class Widget;
}  // namespace ember

/// What the two mini-games of the game machine share: an opaque white layer over the game's
/// scene file, the tutorial pages turned by taps on the backdrop "black", and the end of a won
/// game, which completes its condition and has the game scene pop the host. The host hands the
/// game its touch points and physics contacts.
class MiniGameLayer : public BaseLayer {
public:
    /// A physics contact passed on by the host; the games ignore contacts.
    virtual void onContactBegin(ember::PhysicsContact& contact);
    /// Passed on by the host; neither game has anything to stop.
    virtual void stopGame();
    /// The player figure is moved by the game's own steps; nothing to run here.
    void runPlayer();
    /// The end of a won game: a separate touch blocker (0.2 s after an earlier win, 6 s for the
    /// first, covering the wait for the fan corner), the condition completed, the host popped.
    void close();
    /// The collision sound, and 0.1 s later a star at half scale at the point for 2 s.
    void showParticle(ember::Vec2 point);
    /// Whether the game has been won; taps do nothing afterwards.
    bool isCleared() const { return cleared; }

protected:
    /// Opaque white, then the scene file added and faded in over 0.2 s, and the physics world set to
    /// no gravity at the speed. False only when the layer base fails; a missing file is logged.
    bool initWithLayerFile(const char* layerName, ProgressManager::ConditionType winCondition,
                           float physicsSpeed);
    /// Finds parts among the direct children of the scene file's root.
    ObjectParts parts() const;
    /// Finds "black", "frame" and the pages "tutorial_1" .. "tutorial_<pageCount>".
    void findTutorialParts(int pageCount);
    /// Whether every tutorial part was found.
    bool hasTutorialParts() const;

    /// The start tap's common part: input blocked for 2 s and the push sound.
    static void pressStart();
    /// Turns the page: "black" takes taps again; a fully shown page fades out over 1 s, then
    /// turnPage() runs. A page still fading stays.
    void tutorial();
    /// What follows the last page.
    virtual void finishTutorial() = 0;
    /// The black flash between the parts of a game: fades in over 0.5 s, stays 2.5 s, fades out
    /// over 0.5 s. It takes no taps.
    void flashBlack();

    int tutorialPage = 0;
    bool cleared = false;
    ember::Widget* black = nullptr;
    ember::ImageView* frame = nullptr;
    std::vector<ember::Widget*> pages;

private:
    /// The end of a page's fade-out: the next page index; the next page fades in 0.5 s later
    /// over 1 s, past the last page finishTutorial() runs.
    void turnPage();

    std::string layerName;
    ember::Node* root = nullptr;
    ProgressManager::ConditionType winCondition = ProgressManager::ConditionType::MINI_GAME_1;
};
