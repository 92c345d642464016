/*
 * Checks the size that the text metrics give for a string, and that a label takes its size from
 * them again when its text changes.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "ember/Label.h"
#include "ember/TextMetrics.h"

using namespace ember;

namespace {

struct MeasureCase {
    const char* text;
    float fontSize;
    float maxWidth;
    Size expected;
};

class Measure : public ::testing::TestWithParam<MeasureCase> {};

TEST_P(Measure, FollowsTheDeterministicMetrics) {
    const MeasureCase& c = GetParam();
    EXPECT_EQ(TextMetrics::measure(c.text, c.fontSize, c.maxWidth), c.expected) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Measure,
    ::testing::Values(MeasureCase{"", 30, 0, {0, 0}}, MeasureCase{"abcd", 30, 0, {60, 36}},
                      MeasureCase{"道具栏满了。", 30, 0, {180, 36}}, MeasureCase{"ab\ncdef", 20, 0, {40, 48}},
                      MeasureCase{"ab\n", 20, 0, {20, 48}}, MeasureCase{"中文中文中", 30, 60, {60, 108}},
                      MeasureCase{"abc", 30, 10, {15, 108}}));

// The fixture drains the deferred-release pool that the label waits in.
using LabelTest = EngineFixture;

TEST_F(LabelTest, SizeFollowsTheMetrics) {
    Label* label = Label::createWithSystemFont("abc", "Arial", 20);
    EXPECT_EQ(label->getContentSize(), Size(30, 24));
    label->setString("中");
    EXPECT_EQ(label->getContentSize(), Size(20, 24));
}

}  // namespace
