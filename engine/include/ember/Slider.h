#pragma once

#include <string>

#include "ember/Widget.h"

namespace ember {

/// A widget holding a whole percent 0..100. A touch sets the percent from its local x,
/// round(100 x / width) clamped, before the began and moved events are reported.
class Slider : public Widget {
public:
    static Slider* create();
    bool init() override;

    /// Sets the percent, clamped to 0..100.
    void setPercent(int percent);
    int getPercent() const { return percent_; }

    void loadBarTexture(const std::string& file) { barFile_ = file; }
    void loadProgressBarTexture(const std::string& file) { progressFile_ = file; }
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed = "",
                              const std::string& disabled = "");
    const std::string& getBarFile() const { return barFile_; }
    const std::string& getProgressBarFile() const { return progressFile_; }
    const std::string& getBallFile() const { return ballFile_; }

protected:
    bool onWidgetTouchBegan(Touch* touch) override;
    void onWidgetTouchMoved(Touch* touch) override;

private:
    void followTouch(Touch* touch);

    int percent_ = 0;
    std::string barFile_;
    std::string progressFile_;
    std::string ballFile_;
};

}  // namespace ember
