#pragma once

#include "ember/FadeTo.h"

namespace ember {

/// Fades from the current opacity to 0.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(double seconds);

protected:
    explicit FadeOut(double seconds) : FadeTo(seconds, 0) {}
};

}  // namespace ember
