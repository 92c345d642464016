#pragma once

#include <array>

namespace ember {
class ImageView;
}  // namespace ember

/// The turning blades of the room's fan and of the fan corner's two close-ups: the fan picture
/// shows the next frame every 0.03 s, with the key on the blades until the key is got. The frame
/// number is the layer's counter, so the base close(), which sets it far below zero, stops the
/// repainting.
class FanBlades {
public:
    /// The frames of one fan, in turning order; a close-up's class constants.
    using Frames = std::array<const char*, 3>;

    /// Starts repainting the picture for good, from the frame `frame` names. The frame lists
    /// and `frame` must outlive the picture's actions.
    static void turn(ember::ImageView& picture, float& frame, const Frames& withoutKey,
                     const Frames& withKey);

private:
    /// Shows the frame that `frame` names and moves it on, round the frames; outside them nothing.
    static void showNext(ember::ImageView& picture, float& frame, const Frames& withoutKey,
                         const Frames& withKey);
};
