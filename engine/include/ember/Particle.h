#pragma once

#include <string>

#include "ember/Node.h"

namespace ember {

/// A particle emitter that draws nothing. It emits for its duration (-1 = endless); with
/// auto-remove on, it removes itself from its parent once a finite duration has run.
class Particle : public Node {
public:
    static constexpr float ENDLESS = -1.0f;

    Particle();

    /// An emitter whose duration is read from the ".plist" file.
    static Particle* create(const std::string& plistFile);
    /// An endless emitter with no file.
    static Particle* create();
    bool init() override;
    virtual bool initWithFile(const std::string& plistFile);

    const std::string& getFile() const { return file_; }
    /// Emission time in seconds; negative means endless.
    void setDuration(float seconds);
    float getDuration() const { return duration_; }
    bool isEndless() const { return duration_ < 0; }
    /// Starts emitting again from the beginning.
    void resetSystem();
    /// Stops emitting.
    void stopSystem();
    bool isActive() const { return active_; }
    /// Seconds emitted since the last start.
    double getElapsed() const { return elapsed_; }
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

    void update(float dt) override;

private:
    std::string file_;
    float duration_ = ENDLESS;
    double elapsed_ = 0;
    bool active_ = true;
    bool autoRemove_ = false;
};

}  // namespace ember
