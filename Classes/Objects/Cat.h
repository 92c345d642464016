#pragma once

#include "Objects/ObjectLayer.h"

namespace ember {
class Widget;
}  // namespace ember

/// The cat before the panel wall. It meows when tapped and then rests a second; once the first
/// incense box has been got it is gone, and the paper it sat on can be taken.
class Cat : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Cat.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static Cat* create();
    /// Finds the cat and the paper and binds their taps.
    bool init() override;
    /// The cat until the first incense box is got, the paper after that until it is taken.
    void loadLayer() override;

    /// Nothing to do frame by frame; the hook is not scheduled.
    void update(float dt) override;

private:
    /// One meow; the cat takes no tap for the next second.
    void meow();

    ember::Widget* cat = nullptr;
    ember::Widget* paper = nullptr;
};
