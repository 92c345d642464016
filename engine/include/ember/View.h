#pragma once

#include <string>

#include "ember/Ref.h"
#include "ember/Types.h"

namespace ember {

/// How the design surface maps onto the frame; headless, only recorded.
enum class ResolutionPolicy { EXACT_FIT, NO_BORDER, SHOW_ALL, FIXED_HEIGHT, FIXED_WIDTH };

/// The headless view: a name, a frame rectangle, a zoom and the design resolution.
class View : public Ref {
public:
    static View* create(const std::string& name, Rect frame, float zoom = 1.0f);

    const std::string& getName() const { return name_; }
    Size getFrameSize() const { return frame_.size; }
    Rect getFrame() const { return frame_; }
    float getFrameZoomFactor() const { return zoom_; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    /// The design size; the frame size until one is set.
    Size getDesignResolutionSize() const { return hasDesign_ ? design_ : frame_.size; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }

protected:
    View(const std::string& name, Rect frame, float zoom) : name_(name), frame_(frame), zoom_(zoom) {}

private:
    std::string name_;
    Rect frame_;
    float zoom_;
    Size design_;
    bool hasDesign_ = false;
    ResolutionPolicy policy_ = ResolutionPolicy::SHOW_ALL;
};

}  // namespace ember
