/*
 * Drives the memo pad through its stage input: sliding in and out, drawing, erasing, undoing,
 * clearing, editing the note and refusing a damaged file. Most checks read the sheet's children,
 * where each stroke's drawing nodes carry the stroke's number as their tag, and compare them as
 * text lines. Stroke numbers tie the features together: undo steps back through them, clearing
 * restarts them at 0, and touches made while the note is edited use them up without drawing.
 * Timing is counted in frames, so a test has to let the slide and the short delay after editing
 * pass before it draws.
 */
#include "Screens/MemoLayer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "App/StandInActivity.h"
#include "Manager/AdManager.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "SceneLayerFixture.h"
#include "Screens/Scene.h"
#include "ember/Audio.h"
#include "ember/Create.h"
#include "ember/DrawNode.h"
#include "ember/EditBox.h"
#include "ember/FileUtils.h"
#include "ember/Scene.h"
#include "ember/SceneReader.h"
#include "ember/Stage.h"
#include "ember/TextWidget.h"
#include "ember/WeakRef.h"
#include "ember/Widget.h"

namespace {

using sumiro::test::LogLines;
using sumiro::test::SceneLayerFixture;

constexpr int kSlideFrames = 18;  // 0.3 s
// One frame more than the slide: closing hides the pad at frame 18, but touches get through to the
// floor only at frame 19.
constexpr int kSettleFrames = kSlideFrames + 1;
const ember::Vec2 kScreenCentre(320, 568);

ember::Stage* stage() {
    return ember::Stage::getInstance();
}

// Memo pads on the plain scene layer of SceneLayerFixture, with the title's music stopped.
class MemoLayerTest : public SceneLayerFixture {
protected:
    void SetUp() override {
        SceneLayerFixture::SetUp();
        // Also empties the record of effects, so tests can compare effects() with an exact list.
        ember::Audio::getInstance()->reset();
    }

    // A new pad on the scene layer, as the memo manager adds it.
    MemoLayer* create() {
        // The pad starts its slide without a call to show(); right after this it still stands at x
        // 640 with input blocked.
        MemoLayer* memo = MemoLayer::create();
        layer->addChild(memo, 200);
        return memo;
    }
    // A new pad that has slid in.
    MemoLayer* open() {
        MemoLayer* memo = create();
        frames(kSettleFrames);
        return memo;
    }

    static ember::Node* rootOf(MemoLayer* memo) { return memo->getChildren().front(); }
    static ember::Node* part(MemoLayer* memo, const char* name) { return rootOf(memo)->getChildByName(name); }
    // Three names occur twice in the file. Under the root "back" is the sheet, "label" the note
    // and "close" the overlay shown while editing; under "obj" they are the undo, edit and close
    // buttons. Use part() for the first group and tool() for the second.
    static ember::Widget* tool(MemoLayer* memo, const char* name) {
        return part(memo, "obj")->getChildByName<ember::Widget>(name);
    }
    static ember::Node* sheetOf(MemoLayer* memo) { return part(memo, "back"); }
    static ember::EditBox* editBoxOf(MemoLayer* memo) {
        // The edit box lives on the sheet beside the drawing nodes. Stroke numbers start at 0, so
        // its tag of -2 never matches one.
        return sheetOf(memo)->getChildByTag<ember::EditBox>(-2);
    }
    static ember::TextWidget* noteOf(MemoLayer* memo) {
        return dynamic_cast<ember::TextWidget*>(part(memo, "label"));
    }

    // The sheet's drawing nodes, oldest first.
    static std::vector<ember::DrawNode*> strokeNodes(MemoLayer* memo) {
        std::vector<ember::DrawNode*> nodes;
        for (ember::Node* child : sheetOf(memo)->getChildren()) {
            // The cast leaves out the edit box, which is a child of the same sheet.
            if (auto* node = dynamic_cast<ember::DrawNode*>(child)) nodes.push_back(node);
        }
        return nodes;
    }
    // Every drawing node as "tag kind from to radius colour opacity", oldest first.
    static std::vector<std::string> drawing(MemoLayer* memo) {
        std::vector<std::string> lines;
        for (ember::DrawNode* node : strokeNodes(memo)) {
            // Writes one line per primitive, so a stroke of two segments gives two lines with the
            // same number. A tap at 100,500 reads "#0 dot 100,500-100,500 r3 black a255 z20".
            for (const auto& p : node->getPrimitives()) {
                const bool dot = p.kind == ember::DrawNode::Primitive::Kind::DOT;
                char line[160];
                std::snprintf(line, sizeof line, "#%d %s %g,%g-%g,%g r%g %s a%d z%d", node->getTag(),
                              dot ? "dot" : "segment", static_cast<double>(p.from.x),
                              static_cast<double>(p.from.y), static_cast<double>(p.to.x),
                              static_cast<double>(p.to.y), static_cast<double>(p.radius),
                              p.color == ember::Color4F::BLACK ? "black" : "white", node->getOpacity(),
                              node->getLocalZOrder());
                lines.emplace_back(line);
            }
        }
        return lines;
    }

    // A touch that begins at the first point, moves through the others and ends at the last.
    static void stroke(const std::vector<ember::Vec2>& points) {
        // Needs at least one point. With a single point the touch ends without a move, which makes
        // it a tap. No frame passes in between.
        stage()->touchBegan(points.front());
        for (size_t i = 1; i < points.size(); ++i)
            stage()->touchMoved(points[i]);
        stage()->touchEnded(points.back());
    }
    // A touch that begins and ends in the middle of the node within one frame.
    static void tapNowOn(ember::Node* node) {
        const ember::Size size = node->getContentSize();
        stage()->tap(node->convertToWorldSpace(ember::Vec2(size.width / 2, size.height / 2)));
    }
    // Whether the note is being edited: a tap on the sheet leaves no dot then.
    bool drawsNothing(MemoLayer* memo) {
        // Asking has a cost: the tap counts as a stroke either way, and when the note is not being
        // edited it leaves a dot behind. Tests that follow with undo have to count these taps.
        const size_t before = strokeNodes(memo).size();
        stage()->tap(kScreenCentre);
        return strokeNodes(memo).size() == before;
    }
    static void writeNote(MemoLayer* memo, const std::string& text) {
        // Editing starts with the toolbar's button, and finishing it hands the text to the note.
        // The pad goes on ignoring strokes for about 0.1 s afterwards, so a test that draws next
        // has to let frames pass first.
        tapNowOn(tool(memo, "label"));
        ember::EditBox* box = ember::EditBox::getEditing();
        ASSERT_EQ(box, editBoxOf(memo));
        box->typeText(text);
        box->finishEditing();
    }
};

TEST_F(MemoLayerTest, BuildingLaysThePadOutAsTheNoteAndToolbarNeedIt) {
    MemoLayer* memo = create();
    EXPECT_EQ(memo->getName(), "MemoLayer");
    EXPECT_FALSE(part(memo, "animal")->isVisible());
    EXPECT_EQ(part(memo, "obj")->getPositionY(), -100);
    ember::TextWidget* note = noteOf(memo);
    EXPECT_EQ(note->getTextAreaSize().width, 630);
    // Twice the screen height of 1136, so a long note is laid out in full before it is scaled down
    // to fit.
    EXPECT_EQ(note->getTextAreaSize().height, 2272);
    EXPECT_EQ(note->getPositionY(), 1116);

    ember::EditBox* box = editBoxOf(memo);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getContentSize().width, 640);
    EXPECT_EQ(box->getContentSize().height, 250);
    EXPECT_EQ(box->getBackgroundFile(), "white.jpg");
    // Anchored at its top left corner, the box hangs down from y 1126 to 876.
    EXPECT_EQ(box->getAnchorPoint(), ember::Vec2(0, 1));
    EXPECT_EQ(box->getPosition(), ember::Vec2(0, 1126));
    EXPECT_EQ(box->getMaxLength(), 1000);
    EXPECT_EQ(box->getFontSize(), 30);
    EXPECT_EQ(box->getFontColor(), ember::Color4B::BLACK);
    EXPECT_EQ(box->getPlaceholderFontColor(), ember::Color4B::BLACK);
    EXPECT_EQ(box->getDelegate(), memo);
    EXPECT_FALSE(box->isVisible());

    ember::Node* overlay = part(memo, "close");
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(overlay->getLocalZOrder(), 110);
    EXPECT_EQ(overlay->getGlobalZOrder(), 110);
    EXPECT_EQ(rootOf(memo)->getChildren().back(), overlay);  // drawn over the toolbar
}

// Depth-first, in child order: what a search anywhere in the file may find instead of a direct child.
ember::Node* depthFirst(const ember::Node* parent, const std::string& name) {
    for (ember::Node* child : parent->getChildren()) {
        if (child->getName() == name) return child;
        // A child's whole subtree is searched before the next sibling, so the order of children
        // decides which of two equal names is found.
        if (ember::Node* found = depthFirst(child, name)) return found;
    }
    return nullptr;
}

TEST_F(MemoLayerTest, EveryPartIsFoundAlikeByDirectAndWholeFileSearches) {
    ember::Node* root = ember::SceneReader::load(MemoLayer::LAYER_NAME);
    ASSERT_NE(root, nullptr);
    ember::Node* toolbar = root->getChildByName("obj");
    ASSERT_NE(toolbar, nullptr);
    // "back", "label" and "close" stand both under the root and under the toolbar. A depth-first
    // search from the root finds the direct child only if it comes before "obj", so this pins the
    // order of nodes in the file.
    const std::pair<ember::Node*, std::vector<std::string>> groups[] = {
        {root, {"back", "label", "close", "animal", "obj"}},
        {toolbar, {"close", "black", "white", "trash", "back", "label", "image"}},
    };
    for (const auto& [parent, names] : groups) {
        for (const std::string& name : names) {
            ember::Node* part = parent->getChildByName(name);
            ASSERT_NE(part, nullptr) << name;
            EXPECT_EQ(depthFirst(parent, name), part) << name;
            EXPECT_EQ(parent->findDescendantByName(name), part) << name;
        }
    }
    // These names belong to the toolbar alone, so a search from the root has to arrive at the
    // toolbar's own nodes.
    for (const char* name : {"black", "white", "trash", "image"})
        EXPECT_EQ(depthFirst(root, name), toolbar->getChildByName(name)) << name;
}

TEST_F(MemoLayerTest, ItSlidesInFromTheRightEdgeWithInputBlocked) {
    // Puts an ad panel up first, so that its removal by the new pad can be seen; clearing the
    // calls makes hidePanelView1 the first one recorded.
    AdManager::getInstance()->showNativeMovie(0);
    StandInActivity::getInstance().clearCalls();
    MemoLayer* memo = create();
    EXPECT_EQ(AdManager::getInstance()->getCurrentPanel(), -1);
    ASSERT_FALSE(StandInActivity::getInstance().getCalls().empty());
    EXPECT_EQ(StandInActivity::getInstance().getCalls().front().method, "hidePanelView1");
    EXPECT_EQ(effects(), std::vector<std::string>{"paper-take2.mp3 at 0.70"});

    struct Step {
        int frame;  // since creation
        float x;
        int opacity;
        bool touchRaised;
    };
    // The slide eases in and out quadratically. Half way, at frame 9, it has covered half of 640.
    // One frame before the end, 640 * 0.5 * (2/18)^2 = 3.95 points are left, where an even pace
    // would leave about 36. The opacity follows the same curve: 255 * (1 - 0.5 * (2/18)^2) is
    // about 253.
    const Step steps[] = {
        {0, 640, 0, true}, {9, 320, 128, true}, {17, 3.95f, 253, true}, {18, 0, 255, false}};
    int done = 0;
    for (const Step& step : steps) {
        // The steps count from creation, so only the difference is run: 0, 9, 8 and 1 frames.
        frames(step.frame - done);
        done = step.frame;
        SCOPED_TRACE(step.frame);
        EXPECT_TRUE(memo->isVisible());
        EXPECT_NEAR(memo->getPositionX(), step.x, 1);
        EXPECT_EQ(memo->getPositionY(), 0);
        EXPECT_NEAR(rootOf(memo)->getOpacity(), step.opacity, 2);
        EXPECT_EQ(GameManager::isTouch, step.touchRaised);
    }
    EXPECT_EQ(memo->getPosition(), ember::Vec2::ZERO);
    EXPECT_FALSE(reachesFloor(kScreenCentre));
}

TEST_F(MemoLayerTest, ShowingAVisiblePadChangesNothing) {
    // Frame 5 is in the middle of the slide, frame 19 after it. In both states the pad is already
    // visible, and show() must neither play the sound again nor start a second slide.
    for (int frame : {5, kSettleFrames}) {
        SCOPED_TRACE(frame);
        MemoLayer* memo = create();
        frames(frame);
        const ember::Vec2 before = memo->getPosition();
        const size_t sounds = effects().size();
        const size_t children = layer->getChildrenCount();
        memo->show();
        EXPECT_EQ(effects().size(), sounds);
        EXPECT_EQ(layer->getChildrenCount(), children) << "a second touch blocker";
        frames(kSettleFrames);
        EXPECT_EQ(memo->getPosition(), ember::Vec2::ZERO) << before.x;
        EXPECT_FALSE(GameManager::isTouch);
        // Takes the pad away so that the next round starts with a layer that holds no other pad.
        memo->removeFromParent();
    }
}

TEST_F(MemoLayerTest, ClosingSlidesItOutAndTouchesPassBeneathAgain) {
    MemoLayer* memo = open();
    stage()->tap(kScreenCentre);  // a dot, which stays on the hidden pad
    EXPECT_EQ(floorTaps, 0);
    // Drops the sound of the opening, which is the same file, so the single effect expected below
    // is the one of closing.
    ember::Audio::getInstance()->reset();

    tapNowOn(tool(memo, "close"));
    EXPECT_EQ(effects(), std::vector<std::string>{"paper-take2.mp3 at 0.70"});
    frames(kSlideFrames - 1);
    EXPECT_TRUE(memo->isVisible());
    EXPECT_FALSE(reachesFloor(kScreenCentre)) << "input is blocked while it slides";
    frames(1);
    EXPECT_FALSE(memo->isVisible());
    EXPECT_EQ(memo->getPosition(), ember::Vec2(640, 0));
    EXPECT_EQ(rootOf(memo)->getOpacity(), 0);
    frames(1);
    EXPECT_TRUE(reachesFloor(kScreenCentre));
    EXPECT_TRUE(reachesFloor(ember::Vec2(60, 68))) << "where the pen button was";

    // Closing only hides the pad. The same object slides in again, with its strokes kept.
    memo->show();
    frames(kSettleFrames);
    EXPECT_EQ(memo->getPosition(), ember::Vec2::ZERO);
    EXPECT_EQ(rootOf(memo)->getOpacity(), 255);
    EXPECT_EQ(drawing(memo).size(), 1u) << "the pad comes back with its drawing";
}

TEST_F(MemoLayerTest, ATapLeavesADotAndADragLeavesSegments) {
    const ember::Vec2 p1(100, 500), p2(150, 520), p3(200, 560), p4(260, 600);
    struct Case {
        const char* what;
        const char* tool;  // nullptr: the pen as the pad starts
        std::vector<ember::Vec2> points;
        std::vector<std::string> drawn;
    };
    // The first move draws nothing, so a drag over p1 to p4 gives p2-p3 and p3-p4. A stroke that
    // ends without any segment leaves a dot at its last point, which is p2 after a single move.
    // Moving back onto the starting point adds nothing either, and the next segment runs from
    // there. Dots are opaque, segments have opacity 216, and the eraser draws in white with radius
    // 15 instead of 3.
    const Case cases[] = {
        {"a tap", nullptr, {p1}, {"#0 dot 100,500-100,500 r3 black a255 z20"}},
        {"a drag",
         nullptr,
         {p1, p2, p3, p4},
         {"#0 segment 150,520-200,560 r3 black a216 z20", "#0 segment 200,560-260,600 r3 black a216 z20"}},
        {"one move only", nullptr, {p1, p2}, {"#0 dot 150,520-150,520 r3 black a255 z20"}},
        {"back through the start",
         nullptr,
         {p1, p2, p1, p3},
         {"#0 segment 100,500-200,560 r3 black a216 z20"}},
        {"the eraser", "white", {p1, p2, p3}, {"#0 segment 150,520-200,560 r15 white a216 z20"}},
        {"the pen again", "black", {p1}, {"#0 dot 100,500-100,500 r3 black a255 z20"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoLayer* memo = open();
        if (c.tool) {
            // The pen is selected from the start, so its case goes through the eraser first;
            // otherwise a dead pen button would go unnoticed.
            tapNowOn(tool(memo, "white"));
            if (std::string(c.tool) == "black") tapNowOn(tool(memo, "black"));
            // The toolbar's "image" marks the chosen tool by moving onto its button.
            EXPECT_EQ(tool(memo, "image")->getPosition(), tool(memo, c.tool)->getPosition());
        }
        stroke(c.points);
        EXPECT_EQ(drawing(memo), c.drawn);
        EXPECT_EQ(floorTaps, 0);
        memo->removeFromParent();
    }
}

TEST_F(MemoLayerTest, UndoTakesTheNewestStrokeFirstAndNothingFromAnEmptySheet) {
    MemoLayer* memo = open();
    ember::Widget* undo = tool(memo, "back");
    tapNowOn(undo);  // nothing to undo
    stroke({{100, 500}});
    stroke({{100, 600}, {120, 600}, {140, 600}, {160, 600}});
    // One dot from the tap and two segments from the four-point drag: the drag is a single stroke.
    ASSERT_EQ(drawing(memo).size(), 3u);

    // Takes both segments at once, since they share the number 1.
    tapNowOn(undo);
    EXPECT_EQ(drawing(memo), std::vector<std::string>{"#0 dot 100,500-100,500 r3 black a255 z20"});
    tapNowOn(undo);
    EXPECT_TRUE(drawing(memo).empty());
    tapNowOn(undo);
    EXPECT_NE(editBoxOf(memo), nullptr) << "undo never takes the edit box";

    stroke({{300, 300}});  // the button taps counted no stroke: numbering starts again at 0
    EXPECT_EQ(drawing(memo), std::vector<std::string>{"#0 dot 300,300-300,300 r3 black a255 z20"});
}

TEST_F(MemoLayerTest, AnInterruptedStrokeEndsWhereItWasWithoutADot) {
    MemoLayer* memo = open();
    stage()->touchBegan({100, 500});
    stage()->touchMoved({150, 500});
    stage()->touchMoved({200, 500});
    // The cancelled stroke keeps its segment and its number, as the next stroke is number 1. If it
    // did not count, one undo would take both strokes.
    stage()->touchCancelled();
    stroke({{300, 300}, {320, 300}, {340, 300}});
    EXPECT_EQ(drawing(memo), (std::vector<std::string>{"#0 segment 150,500-200,500 r3 black a216 z20",
                                                       "#1 segment 320,300-340,300 r3 black a216 z20"}));
    tapNowOn(tool(memo, "back"));
    EXPECT_EQ(drawing(memo), std::vector<std::string>{"#0 segment 150,500-200,500 r3 black a216 z20"});
}

TEST_F(MemoLayerTest, ClearingEmptiesSheetAndNoteAndTheTrashRestsForASecond) {
    MemoLayer* memo = open();
    writeNote(memo, "hello");
    // Waits out the 0.1 s (6 frames) after editing in which strokes are still ignored; without it
    // the drags below would draw nothing.
    frames(7);
    for (float y : {300.0f, 400.0f, 500.0f})
        stroke({{100, y}, {150, y}, {200, y}});
    ASSERT_EQ(strokeNodes(memo).size(), 3u);
    ember::Audio::getInstance()->reset();

    ember::Widget* trash = tool(memo, "trash");
    tapNowOn(trash);
    // The edit box has to be emptied along with the note, because the note takes its text from the
    // box whenever an edit is finished.
    EXPECT_TRUE(strokeNodes(memo).empty());
    EXPECT_EQ(noteOf(memo)->getString(), "");
    EXPECT_EQ(editBoxOf(memo)->getText(), "");
    EXPECT_EQ(effects(), std::vector<std::string>{"paper-round1.mp3 at 1.00"});

    stroke({{100, 300}});
    // The button rests for 60 frames. At 59 it is still disabled, so the tap at its centre,
    // 360,68, falls through to the sheet and draws there. The dot's number 1 shows that clearing
    // had restarted the count at 0.
    frames(59);
    EXPECT_FALSE(trash->isTouchEnabled());
    tapNowOn(trash);  // reaches the sheet beneath: one more dot
    EXPECT_EQ(drawing(memo), (std::vector<std::string>{"#0 dot 100,300-100,300 r3 black a255 z20",
                                                       "#1 dot 360,68-360,68 r3 black a255 z20"}))
        << "the resting trash button cleared again";
    frames(1);
    EXPECT_TRUE(trash->isTouchEnabled());
    tapNowOn(trash);
    EXPECT_TRUE(strokeNodes(memo).empty());
    stroke({{100, 300}});
    EXPECT_EQ(drawing(memo), std::vector<std::string>{"#0 dot 100,300-100,300 r3 black a255 z20"});
}

TEST_F(MemoLayerTest, WhileTheNoteIsEditedTouchesDrawNothingYetCountAsStrokes) {
    MemoLayer* memo = open();
    stroke({{100, 300}});  // stroke 0, drawn
    tapNowOn(tool(memo, "label"));
    ember::EditBox* box = editBoxOf(memo);
    ASSERT_EQ(ember::EditBox::getEditing(), box);
    ember::Node* overlay = part(memo, "close");
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->getOpacity(), 0);
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(noteOf(memo)->isVisible());
    // The overlay is visible at once but fades in over 12 frames, 0.2 s.
    frames(12);
    EXPECT_EQ(overlay->getOpacity(), 255);

    EXPECT_TRUE(drawsNothing(memo));  // stroke 1
    stroke({{100, 700}, {150, 700}, {200, 700}});
    EXPECT_EQ(strokeNodes(memo).size(), 1u);  // stroke 2 drew nothing either

    box->typeText("hello");
    box->finishEditing();
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_TRUE(noteOf(memo)->isVisible());
    EXPECT_EQ(noteOf(memo)->getString(), "hello");
    // The tap after 5 frames is still within the delay and draws nothing; two frames later, at 7,
    // drawing works again.
    frames(5);
    EXPECT_TRUE(drawsNothing(memo)) << "still editing for 0.1 s";  // stroke 3
    frames(2);
    EXPECT_FALSE(drawsNothing(memo));  // stroke 4
    EXPECT_EQ(strokeNodes(memo).size(), 2u);

    ember::Widget* undo = tool(memo, "back");
    tapNowOn(undo);  // stroke 4
    EXPECT_EQ(strokeNodes(memo).size(), 1u);
    // Undo goes back by number, not by what is on the sheet. Strokes 3, 2 and 1 drew nothing, yet
    // each uses up one press before the dot of stroke 0 can be taken.
    for (int stroke = 3; stroke >= 1; --stroke) {
        tapNowOn(undo);
        EXPECT_EQ(strokeNodes(memo).size(), 1u) << "stroke " << stroke << " left nothing to take";
    }
    tapNowOn(undo);
    EXPECT_TRUE(strokeNodes(memo).empty());
}

TEST_F(MemoLayerTest, ANoteTallerThan936PointsIsShrunkToFit) {
    // Joins the letters with line breaks, so a count of 1 gives no break and the text has exactly
    // that many lines.
    const auto lines = [](int count) {
        std::string text = "a";
        for (int i = 1; i < count; ++i)
            text += "\na";
        return text;
    };
    std::string wide;
    // More than the box's limit of 1000 characters on purpose. The 1000 kept fill 48 lines of 21;
    // all 1200 would need 58 and give a smaller scale.
    for (int i = 0; i < 1200; ++i)
        wide += "字";  // 30 points each: 21 to a line of the label
    struct Case {
        const char* what;
        std::string text;
        float scale;
    };
    // A line is 36 points high, so 26 lines make exactly 936 and keep scale 1. With 27 lines the
    // height is 972 and the scale 936 / 972, about 0.963; 48 lines make 1728 and about 0.542. The
    // short note at the end shows that the scale is worked out anew for each text and does not
    // stay reduced.
    const Case cases[] = {
        {"one line", "hello", 1.0f},
        {"26 lines, exactly 936 points", lines(26), 1.0f},
        {"27 lines", lines(27), 936.0f / (27 * 36)},
        {"1000 wide characters in 48 wrapped lines", wide, 936.0f / (48 * 36)},
        {"back to a short note", "ok", 1.0f},
    };
    MemoLayer* memo = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied first, so that no text from the case before can take part in the measured
        // height.
        editBoxOf(memo)->setText("");
        writeNote(memo, c.text);
        EXPECT_FLOAT_EQ(noteOf(memo)->getScale(), c.scale);
        EXPECT_FLOAT_EQ(noteOf(memo)->getScaleY(), c.scale);
        EXPECT_EQ(noteOf(memo)->getString(), editBoxOf(memo)->getText());
    }
    EXPECT_EQ(noteOf(memo)->getString(), "ok");
}

TEST_F(MemoLayerTest, APadWhoseFileLacksAPartStaysClosedAndLetsTouchesPass) {
    // A folder searched before the pack, holding the damaged file of each case.
    const std::filesystem::path front = writable() / "front";
    searchFirst(front);

    struct Case {
        const char* what;
        const char* text;
        const char* logged;
    };
    // In the last case only the toolbar's "close" is absent while the root still has its own, so
    // the lookup must not accept the root's node in its place. The log has to name the parent as
    // well as the part.
    const Case cases[] = {
        {"not a scene file", "{ not json", "MemoLayer.csb"},
        {"no toolbar", R"({ "kind": "node", "children": [ { "kind": "widget", "name": "back" } ] })",
         "MemoLayer.csb has no \"obj\""},
        {"a toolbar without its close button",
         R"({ "kind": "node", "children": [ { "kind": "widget", "name": "back" },
              { "kind": "text", "name": "label" }, { "kind": "widget", "name": "close" },
              { "kind": "text", "name": "animal" },
              { "kind": "widget", "name": "obj", "children": [
                  { "kind": "button", "name": "black" }, { "kind": "button", "name": "white" },
                  { "kind": "button", "name": "back" }, { "kind": "button", "name": "trash" },
                  { "kind": "button", "name": "label" }, { "kind": "image", "name": "image" } ] } ] })",
         "has no \"close\" under \"obj\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before create() reads it. Opening it also replaces the text of the case before.
        std::ofstream(front / "MemoLayer.csb") << c.text;
        const LogLines logs;
        MemoLayer* memo = create();
        ASSERT_NE(memo, nullptr);
        EXPECT_TRUE(logs.contains(c.logged));
        EXPECT_TRUE(logs.contains("the memo pad stays closed"));
        // Each of these calls has to do nothing on a pad without its parts. The frames that follow
        // give a slide or touch blocker started by mistake time to show up.
        memo->show();
        memo->remove();
        memo->removeAll();
        memo->close();
        frames(kSettleFrames);
        EXPECT_FALSE(memo->isVisible());
        EXPECT_FALSE(GameManager::isTouch);
        EXPECT_TRUE(reachesFloor(kScreenCentre));
        memo->removeFromParent();
    }
}

}  // namespace
