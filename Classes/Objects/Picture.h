#pragma once

#include <vector>

#include "Objects/ObjectLayer.h"
#include "ember/Widget.h"

/// The picture inside the open altar. Seen once (condition 2036, complete as soon as it opens),
/// it flashes between its two images and closes itself after 5 s.
class Picture : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Picture.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static Picture* create();
    /// Completes 2036, then from 1 s flashes four times 0.2 s apart, and closes at 4 s.
    bool init() override;
    /// Nothing to redraw: the flashes draw the images.
    void loadLayer() override;

    using ObjectLayer::close;
    /// Ends the view by itself: 2036 once more, and the pop 1 s later.
    void close();

    /// Nothing to do frame by frame; the hook is not scheduled.
    void update(float dt) override;

private:
    /// One flash: image "1" shows on odd counts, image "2" on even ones; the count goes on.
    void flash();

    std::vector<ember::Widget*> images;  // "1" and "2"; nullptr where the file lacks one
};
