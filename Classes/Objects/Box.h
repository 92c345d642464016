#pragma once

#include <cstdint>

#include "Objects/ObjectLayer.h"

namespace ember {
class Particle;
class Widget;
}  // namespace ember

/// The box beneath the hanging scroll seen up close. The miser fights the figure on it: the two
/// run into each other with a star burst and the miser flies off, rising and falling under the
/// scene's gravity while it shrinks and spins. After that the cutter cuts the box open and the
/// incense box inside can be taken. Input stays blocked through the fight and the cut.
class Box : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Box.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static Box* create();
    /// Finds the parts and makes the whole view the tap area; a file missing one of them leaves
    /// the box inert.
    bool init() override;
    /// The figure until the fight, the opened box and its incense box once cut.
    void loadLayer() override;

    /// Nothing to do frame by frame; the hook is not scheduled.
    void update(float dt) override;

private:
    /// Whether the file had every part of the fight and the cut.
    bool hasParts() const {
        return figure && cutOpen && item && miser && hobby && blade && flight && flyingMiser && shine;
    }
    /// A tap anywhere: the miser starts the fight, the cutter cuts once the fight is over.
    void tapBox();
    /// The fight: the miser fades in and runs into the figure at 2.2 s, with the star burst, and
    /// then flies off. The miser is used up; input stays blocked until the flight ends.
    void startButtle();
    /// The flight after the fight: the figure and the item (the miser) leave the front, the miser
    /// of the group "action_" flies off; the input block ends 10 s later.
    void flying(ItemManager::ItemType item);
    /// The flight's start: the miser gets its body, is thrown up and shrinks and spins.
    void launchMiser();
    /// The shine that follows, for 2 s.
    void showShine();
    /// The flight's end: gravity off again and input free.
    void endFlight();
    /// The star burst at the figure, with the collision sound, for 2 s.
    void showParticle();
    /// The cut: the blade runs through the box, which then shows open with the incense box.
    void cut();
    /// Gives the widget its circle body (a quarter of its width, scaled), dynamic and heavy,
    /// with the three bit masks.
    static void setupObejct(ember::Widget* widget, uint32_t category, uint32_t collision,
                            uint32_t contactTest);

    ember::Widget* figure = nullptr;
    ember::Widget* cutOpen = nullptr;
    ember::Widget* item = nullptr;
    ember::Widget* miser = nullptr;
    ember::Widget* hobby = nullptr;
    ember::Widget* blade = nullptr;
    ember::Widget* flight = nullptr;       // the group "action_"
    ember::Widget* flyingMiser = nullptr;  // its "miser"
    ember::Particle* shine = nullptr;      // its "particle"
};
