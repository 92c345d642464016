#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace ember {

/// The one source of "fresh random numbers". A fixed-seed Mersenne Twister, so every run draws
/// the same sequence unless a test seeds it; scripted draws, when queued, come out first.
class Random {
public:
    static constexpr std::uint32_t DEFAULT_SEED = 5489u;

    static Random* getInstance();

    Random(const Random&) = delete;
    Random& operator=(const Random&) = delete;

    /// A non-negative int: the next scripted draw if any, else the generator's next value.
    int next();
    /// Restarts the generator; queued draws stay queued.
    void seed(std::uint32_t value);
    /// Appends scripted draws; negative ones are logged and dropped.
    void queue(const std::vector<int>& draws);
    /// Scripted draws not taken yet.
    std::size_t getQueuedCount() const { return queued_.size(); }
    /// The default seed and an empty queue, for tests.
    void reset();

private:
    Random() = default;

    std::mt19937 generator_{DEFAULT_SEED};
    std::deque<int> queued_;
};

}  // namespace ember
