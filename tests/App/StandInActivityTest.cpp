#include "App/StandInActivity.h"

#include <gtest/gtest.h>

namespace {

class StandInActivityTest : public ::testing::Test {
protected:
    // The activity is a singleton, so a video or call left by one test would otherwise reach the
    // next.
    void SetUp() override { activity.reset(); }
    void TearDown() override { activity.reset(); }

    bool loaded() { return activity.ask("isLoadedRewardedVideoAd", "()Z"); }
    bool finished() { return activity.ask("isFinishRewardedVideoAd", "()Z"); }
    void play() { activity.call("showRewardedVideoAd", "()V"); }

    StandInActivity& activity = StandInActivity::getInstance();
};

TEST_F(StandInActivityTest, ARewardedVideoIsReadyPlaysAndFinishesOnce) {
    EXPECT_FALSE(loaded());
    activity.setVideoLoaded(true);
    EXPECT_TRUE(loaded());
    play();
    EXPECT_TRUE(activity.isVideoPlaying());
    EXPECT_FALSE(loaded());  // the played video is used up
    EXPECT_FALSE(finished());
    EXPECT_TRUE(activity.finishVideo());
    EXPECT_TRUE(finished());
    EXPECT_TRUE(finished());  // stays finished while polled
    // Nothing is playing any more, so a second finish is refused while the finished state remains.
    EXPECT_FALSE(activity.finishVideo());

    activity.setVideoLoaded(true);
    play();
    EXPECT_FALSE(finished());  // a new video starts unfinished
}

TEST_F(StandInActivityTest, WithoutAReadyVideoNothingPlaysOrFinishes) {
    play();
    EXPECT_FALSE(activity.isVideoPlaying());
    EXPECT_FALSE(activity.finishVideo());
    EXPECT_FALSE(finished());
    EXPECT_FALSE(activity.ask("isJapan", "()Z"));  // no other question has an answer
}

TEST_F(StandInActivityTest, RecordsEveryCallAndDescribesIt) {
    activity.call("push", "(Ljava/lang/String;II)V", "text", 8, 1);
    activity.call("deletePush", "(I)V", 1);
    // Questions are recorded like calls, which makes this the third entry.
    loaded();
    ASSERT_EQ(activity.getCalls().size(), 3u);
    // The form is name and signature joined, then a space and the arguments, with strings in
    // quotes. Without arguments nothing follows the signature.
    EXPECT_EQ(activity.getCalls()[0].describe(), "push(Ljava/lang/String;II)V \"text\", 8, 1");
    EXPECT_EQ(activity.getCalls()[1].describe(), "deletePush(I)V 1");
    EXPECT_EQ(activity.getCalls()[2].describe(), "isLoadedRewardedVideoAd()Z");
    activity.clearCalls();
    EXPECT_TRUE(activity.getCalls().empty());
}

}  // namespace
