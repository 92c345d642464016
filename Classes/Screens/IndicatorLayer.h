#pragma once

#include "App/BaseLayer.h"
#include "ember/RefPtr.h"

namespace ember {
class Particle;
}

/// A busy overlay: a particle effect in the middle of the window over a darkening layer, with
/// input blocked while it runs. The layer itself lets touches through to what lies beneath.
/// Whoever creates it adds it and removes it.
class IndicatorLayer : public BaseLayer {
public:
    /// A picture of the indicator; nothing shows it.
    static constexpr const char* indicatorFileName = "indicator.png";
    /// The particle definition.
    static constexpr const char* PARTICLE_FILE = "indicator.plist";

    static IndicatorLayer* create();
    /// Transparent and touch-transparent, with the particles hidden at its middle.
    bool init() override;

    /// Shows the particles, darkens the layer and starts the shared input block.
    void startAnimation();
    /// Hides the particles, fades the layer out and ends the shared input block.
    void stopAnimation();
    /// Between startAnimation and stopAnimation.
    bool isAnimating() const { return running; }
    ember::Particle* getParticle() const { return particle.get(); }

private:
    // Held: a definition with an end would remove the particles from the layer by themselves.
    ember::RefPtr<ember::Particle> particle;
    bool running = false;
};
