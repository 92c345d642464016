/*
 * Pins the number sequence of the shared generator: its default start, reseeding, and queued
 * values that are handed out before generated ones.
 */
#include "ember/Random.h"

#include <gtest/gtest.h>

#include "EngineIoFixture.h"
#include "LogLines.h"

namespace ember {
namespace {

class RandomTest : public ::testing::Test {
protected:
    // The instance is shared by all tests, so it is reset on both sides; a seed left behind would
    // change the numbers the next test sees.
    void SetUp() override { random_->reset(); }
    void TearDown() override { random_->reset(); }

    std::vector<int> draw(int count) {
        std::vector<int> draws;
        for (int i = 0; i < count; ++i)
            draws.push_back(random_->next());
        return draws;
    }

    Random* random_ = Random::getInstance();
};

TEST_F(RandomTest, TheDefaultSequenceIsFixedAndNonNegative) {
    // The first draw of the standard Mersenne Twister at its default seed, top 31 bits.
    EXPECT_EQ(random_->next(), 1749605806);
    // These are draws 2 to 1001, which is why one draw is thrown away after the reset before the
    // sequences are compared.
    const std::vector<int> first = draw(1000);
    for (int value : first)
        EXPECT_GE(value, 0);
    random_->reset();
    random_->next();
    EXPECT_EQ(draw(1000), first);
}

TEST_F(RandomTest, SeedingRestartsADifferentRepeatableSequence) {
    const std::vector<int> standard = draw(20);
    random_->seed(7);
    const std::vector<int> seven = draw(20);
    random_->seed(7);
    EXPECT_EQ(draw(20), seven);
    EXPECT_NE(seven, standard);
}

TEST_F(RandomTest, ScriptedDrawsComeFirstAndLeaveTheGeneratorWhereItWas) {
    const std::vector<int> standard = draw(3);
    random_->seed(99);
    {
        sumiro::test::LogLines log;
        random_->queue({3, -1, 0});
        random_->queue({2});
        // The negative value is logged and left out, so the two calls leave 3, 0 and 2 in the
        // queue.
        EXPECT_EQ(log.count({"Random", "-1"}), 1u);
    }
    EXPECT_EQ(random_->getQueuedCount(), 3u);
    random_->seed(Random::DEFAULT_SEED);  // seeding keeps the queue
    // Three queued values come first, then the default sequence from its start: taking from the
    // queue used up no generated number.
    EXPECT_EQ(draw(6), (std::vector<int>{3, 0, 2, standard[0], standard[1], standard[2]}));
}

}  // namespace
}  // namespace ember
