/*
 * Hands out non-negative numbers, taking scripted draws in the order they were queued and turning
 * to the generator once none are left. A scripted draw does not advance the generator.
 */
#include "ember/Random.h"

#include "ember/Log.h"

namespace ember {

Random* Random::getInstance() {
    static Random instance;
    return &instance;
}

int Random::next() {
    if (!queued_.empty()) {
        const int draw = queued_.front();
        queued_.pop_front();
        return draw;
    }
    // The top 31 bits: non-negative and the same on every platform.
    return static_cast<int>(generator_() >> 1);
}

// Leaves scripted draws in place; reset also clears them.
void Random::seed(std::uint32_t value) {
    generator_.seed(value);
}

void Random::queue(const std::vector<int>& draws) {
    for (int draw : draws) {
        if (draw < 0) {
            log("Random: scripted draw %d is negative; dropped", draw);
            continue;
        }
        queued_.push_back(draw);
    }
}

void Random::reset() {
    seed(DEFAULT_SEED);
    queued_.clear();
}

}  // namespace ember
