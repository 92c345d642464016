#pragma once

#include "Objects/ObjectLayer.h"

namespace ember {
class Widget;
}  // namespace ember

/// The cylinder of the calendar corner seen up close. The hammer breaks it open under a black
/// cover, and the incense box inside can then be taken; any other tap only knocks on it.
class Cylinder : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Cylinder.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static Cylinder* create();
    /// Finds the parts and binds the cylinder and the incense box.
    bool init() override;
    /// The broken cylinder and the incense box, once broken, until the box is taken.
    void loadLayer() override;

    /// Nothing to do frame by frame; the hook is not scheduled.
    void update(float dt) override;

    using ObjectLayer::close;
    /// Does nothing: this view never ends by itself.
    void close();

private:
    /// A tap on the unbroken cylinder: the hammer breaks it, anything else knocks.
    void tapCylinder();
    /// The blow: the screen goes black, the hammer and the glass sound, and the broken cylinder
    /// shows with its incense box. The hammer is used up once its other use is done too.
    void breakOpen();
    /// One knock; the cylinder takes no tap for the next second.
    void knock();

    ember::Widget* item = nullptr;
    ember::Widget* broken = nullptr;
    ember::Widget* black = nullptr;
};
