/*
 * Drives an edit box by typed text and by a tap, and checks the order of the calls its delegate
 * gets. Text counts only between openKeyboard() and finishEditing(), and at most one box is the
 * one being edited.
 */
#include "EngineFixture.h"
#include "ember/EditBox.h"
#include "ember/EditBoxDelegate.h"

using namespace ember;

namespace {

class Recorder : public EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { events += "began "; }
    void editBoxEditingDidEnd(EditBox*) override { events += "ended "; }
    void editBoxTextChanged(EditBox*, const std::string& text) override { events += "changed:" + text + " "; }
    void editBoxReturn(EditBox*) override { events += "return "; }
    std::string events;
};

using EditBoxTest = EngineFixture;

TEST_F(EditBoxTest, TypingIsCutToTheMaximumLengthAndFinishingEndsThenReturns) {
    Recorder recorder;
    EditBox* box = EditBox::create(Size(400, 60), "memo_bg.png");
    box->setMaxLength(4);
    box->setDelegate(&recorder);
    scene->addChild(box);
    box->typeText("ignored");  // not editing yet
    EXPECT_TRUE(logs.contains("not being edited"));
    box->openKeyboard();
    EXPECT_EQ(EditBox::getEditing(), box);
    box->typeText("ab");
    // The limit of 4 counts characters, not bytes: after "ab" there is room for two of the three,
    // though the result takes 2 + 2 * 3 = 8 bytes in UTF-8.
    box->typeText("中文字");
    box->finishEditing();
    EXPECT_EQ(recorder.events, "began changed:ab changed:ab中文 ended return ");
    EXPECT_EQ(box->getText(), "ab中文");
    EXPECT_EQ(EditBox::getEditing(), nullptr);
}

TEST_F(EditBoxTest, ATapOpensTheKeyboard) {
    Recorder recorder;
    EditBox* box = EditBox::create(Size(400, 60), "memo_bg.png");
    box->setPosition(320, 568);
    box->setDelegate(&recorder);
    scene->addChild(box);
    // The tap hits the point the box was placed at, and no direct call to openKeyboard() is made.
    stage()->tap(Vec2(320, 568));
    EXPECT_TRUE(box->isEditing());
    EXPECT_EQ(recorder.events, "began ");
}

}  // namespace
