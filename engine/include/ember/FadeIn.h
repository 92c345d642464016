#pragma once

#include "ember/FadeTo.h"

namespace ember {

/// Fades from the current opacity to 255.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(double seconds);

protected:
    explicit FadeIn(double seconds) : FadeTo(seconds, 255) {}
};

}  // namespace ember
