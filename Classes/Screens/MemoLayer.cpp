/*
 * Runs a drawing pad with one typed note. init() collects the parts of the scene file, and unless
 * all are there the pad stays hidden and its public actions return early. Touches become draw
 * nodes on the sheet, tagged with strokeNumber, which rises when a touch ends; undo and clear
 * remove nodes by that tag and set the number back. The note moves between an edit box, visible
 * while typing, and a label, visible otherwise; the editing flag keeps touches from drawing in the
 * meantime.
 */
#include "Screens/MemoLayer.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "Data/ObjectConstants.h"
#include "Manager/AdManager.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "ember/Actions.h"
#include "ember/Create.h"
#include "ember/DrawNode.h"
#include "ember/EditBox.h"
#include "ember/Log.h"
#include "ember/SceneReader.h"
#include "ember/TextMetrics.h"
#include "ember/TextWidget.h"
#include "ember/Touch.h"
#include "ember/Widget.h"

namespace {
namespace Name = ObjectConstants::ObjectName;

const ember::Vec2 kHiddenPosition(640, 0);  // just outside the right edge
constexpr float kSlideSeconds = 0.3f;
constexpr float kEaseRate = 2;
constexpr float kPaperVolume = 0.7f;
constexpr float kTrashVolume = 1.0f;
constexpr float kTrashRestSeconds = 1.0f;
constexpr float kToolbarY = -100;

constexpr float kPenWidth = 3;
constexpr float kEraserWidth = 15;
// Given to line segments only; dots keep the opacity their node starts with.
constexpr uint8_t kSegmentOpacity = 216;
constexpr int kStrokeDepth = 20;
constexpr int kSegmentLength = 2;
constexpr int kMaxNodesPerStroke = 10000;

const ember::Size kNoteArea(630, 2272);
const ember::Size kEditBoxSize(640, 250);
const ember::Vec2 kEditBoxAnchor(0, 1);  // top left
const ember::Vec2 kEditBoxPosition(0, 1126);
constexpr char kEditBoxBackground[] = "white.jpg";
constexpr int kMaxNoteLength = 1000;
constexpr float kNoteFontSize = 30;
// Negative on purpose of the tag scheme: the edit box is a child of the sheet like the strokes,
// whose tags start at 0, so removeStrokes() passes it over.
constexpr int kEditBoxTag = -2;
constexpr float kNoteBelowEditBox = 10;
constexpr float kNoteMaxHeight = 936;
constexpr int kOverlayDepth = 110;
constexpr float kOverlayFadeSeconds = 0.2f;
constexpr float kEditingEndDelay = 0.1f;

constexpr uint8_t kDimmed = 51;
constexpr uint8_t kLit = 255;

// A direct child of the parent, or nullptr with one log line; a null parent (already logged)
// gives nullptr quietly.
template <class T>
T* partOf(ember::Node* parent, const char* name) {
    // With the toolbar missing, the seven lookups beneath it stay quiet and the log holds one line
    // for the real cause.
    if (!parent) return nullptr;
    auto* part = parent->getChildByName<T>(name);
    if (part) return part;
    const std::string& where = parent->getName();
    if (where.empty()) {
        ember::log("MemoLayer: %s has no \"%s\"", MemoLayer::LAYER_NAME, name);
    } else {
        ember::log("MemoLayer: %s has no \"%s\" under \"%s\"", MemoLayer::LAYER_NAME, name, where.c_str());
    }
    return nullptr;
}

ember::Action* eased(ember::Action* action) {
    return ember::EaseInOut::create(action, kEaseRate);
}
}  // namespace

MemoLayer* MemoLayer::create() {
    return ember::createWith<MemoLayer>();
}

MemoLayer::~MemoLayer() {
    // The edit box may outlive the pad for the rest of a frame.
    if (editBox) editBox->setDelegate(nullptr);
}

bool MemoLayer::init() {
    if (!BaseLayer::initWithColor(ember::Color4B(0, 0, 0, 0))) return false;
    setName(NAME);
    setPosition(kHiddenPosition);
    // show() returns at once for a visible pad, so the pad must be hidden before init() calls it.
    setVisible(false);
    // Has to be set before createEditBox() and show(), which both do nothing while it is false.
    complete = findParts();
    if (!complete) {
        // It could never be closed again: it stays hidden, and hidden it lets every touch pass.
        ember::log("MemoLayer: the memo pad stays closed");
        return true;
    }
    animal->setVisible(false);
    toolbar->setPositionY(kToolbarY);
    noteLabel->setTextAreaSize(kNoteArea);
    createEditBox();
    overlay->setLocalZOrder(kOverlayDepth);
    overlay->setGlobalZOrder(kOverlayDepth);
    setupButtons();
    show();
    return true;
}

// Looks up every part before testing any, so a single run logs all the missing ones instead of
// just the first.
bool MemoLayer::findParts() {
    root = ember::SceneReader::load(LAYER_NAME);  // logged by the reader when it fails
    if (!root) return false;
    addChild(root);
    toolbar = partOf<ember::Widget>(root, Name::OBJ);
    sheet = partOf<ember::Widget>(root, Name::BACK);
    noteLabel = partOf<ember::TextWidget>(root, Name::LABEL);
    overlay = partOf<ember::Widget>(root, Name::CLOSE);
    animal = partOf<ember::TextWidget>(root, Name::ANIMAL);
    // Some names occur twice, and the parent tells them apart: CLOSE is the overlay under the root
    // but the close button under the toolbar, BACK the sheet or the undo button, LABEL the note
    // label or the note button.
    closeButton = partOf<ember::Widget>(toolbar, Name::CLOSE);
    penButton = partOf<ember::Widget>(toolbar, Name::BLACK);
    eraserButton = partOf<ember::Widget>(toolbar, Name::WHITE);
    trashButton = partOf<ember::Widget>(toolbar, Name::TRASH);
    undoButton = partOf<ember::Widget>(toolbar, Name::BACK);
    noteButton = partOf<ember::Widget>(toolbar, Name::LABEL);
    toolMarker = partOf<ember::Widget>(toolbar, Name::IMAGE);
    const std::initializer_list<const ember::Node*> parts = {
        toolbar,   sheet,        noteLabel,   overlay,    animal,     closeButton,
        penButton, eraserButton, trashButton, undoButton, noteButton, toolMarker};
    for (const ember::Node* part : parts) {
        if (!part) return false;
    }
    return true;
}

void MemoLayer::setupButtons() {
    setWidgetEvent(closeButton, [this](ember::Ref*) { close(); });
    setWidgetEvent(penButton,
                   [this](ember::Ref*) { chooseTool(ember::Color4F::BLACK, kPenWidth, penButton); });
    setWidgetEvent(eraserButton,
                   [this](ember::Ref*) { chooseTool(ember::Color4F::WHITE, kEraserWidth, eraserButton); });
    setWidgetEvent(undoButton, [this](ember::Ref*) { remove(); });
    setWidgetEvent(trashButton, [this](ember::Ref*) { removeAll(); });
    setWidgetEvent(noteButton, [this](ember::Ref*) { editBox->openKeyboard(); });
}

// Affects only what is drawn from now on. The eraser deletes nothing: it paints wide white strokes
// over the sheet, which count as strokes, so undoing one uncovers what lay beneath.
void MemoLayer::chooseTool(const ember::Color4F& colour, float width, ember::Widget* button) {
    penColor = colour;
    penWidth = width;
    toolMarker->setPosition(button->getPosition());
}

void MemoLayer::createEditBox() {
    if (!complete) return;
    editBox = ember::EditBox::create(kEditBoxSize, kEditBoxBackground);
    editBox->setAnchorPoint(kEditBoxAnchor);
    editBox->setPosition(kEditBoxPosition);
    editBox->setMaxLength(kMaxNoteLength);
    editBox->setFontSize(kNoteFontSize);
    editBox->setFontColor(ember::Color4B::BLACK);
    editBox->setPlaceholderFontColor(ember::Color4B::BLACK);
    editBox->setDelegate(this);
    editBox->setTag(kEditBoxTag);
    editBox->setVisible(false);
    sheet->addChild(editBox);
    // Puts the label at 1126 - 10 = 1116, just below the top edge of the edit box.
    noteLabel->setPositionY(kEditBoxPosition.y - kNoteBelowEditBox);
}

void MemoLayer::show() {
    if (!complete || isVisible()) return;
    GameManager::getInstance()->createTouchBlockLayer(kSlideSeconds);
    AdManager::getInstance()->hideNativeMovie();
    // Stays raised for the length of the slide; the callback at the end of the sequence lowers it.
    GameManager::isTouch = true;
    root->setOpacity(0);
    root->runAction(eased(ember::FadeIn::create(kSlideSeconds)));
    setVisible(true);
    runAction(ember::Sequence::create({eased(ember::MoveTo::create(kSlideSeconds, ember::Vec2::ZERO)),
                                       ember::CallFunc::create([] { GameManager::isTouch = false; })}));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PAPER, kPaperVolume);
}

void MemoLayer::close() {
    if (!complete) return;
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PAPER, kPaperVolume);
    GameManager::getInstance()->createTouchBlockLayer(kSlideSeconds);
    root->runAction(eased(ember::FadeOut::create(kSlideSeconds)));
    // The pad is hidden only after the slide. Until then it still claims touches, and a call of
    // show() returns without effect because the pad counts as visible.
    runAction(ember::Sequence::create(
        {eased(ember::MoveTo::create(kSlideSeconds, kHiddenPosition)), ember::CallFunc::create([this] {
             setVisible(false);
             AdManager::getInstance()->showPanelView();
         })}));
}

bool MemoLayer::onTouchBegan(ember::Touch* touch) {
    strokeStart = touch->getLocation();
    return isVisible();
}

void MemoLayer::onTouchMoved(ember::Touch* touch) {
    const ember::Vec2 location = touch->getLocation();
    // The first move of a touch only records its point, as (0, 0) stands for "no previous point".
    // Moves to (105, 100) and then (110, 100) therefore draw one segment between these two. A move
    // back to the exact starting point draws nothing either.
    if (previousPoint != ember::Vec2::ZERO && location != strokeStart && !editing) {
        ember::DrawNode* segment = newStrokeNode();
        segment->setOpacity(kSegmentOpacity);
        segment->drawSegment(previousPoint, location, penWidth, penColor);
        strokeLength += kSegmentLength;
    }
    // Recorded even while editing, so that a touch still down when editing ends goes on from its
    // latest point and not from an old one.
    previousPoint = location;
}

void MemoLayer::onTouchEnded(ember::Touch* touch) {
    // A length of 0 also covers a touch with a single move, which gets its dot where it ended.
    if (strokeLength == 0 && !editing) newStrokeNode()->drawDot(touch->getLocation(), penWidth, penColor);
    endStroke();
}

void MemoLayer::onTouchCancelled(ember::Touch*) {
    // Else the next stroke's first move would join it to this one's last point.
    endStroke();
}

ember::DrawNode* MemoLayer::newStrokeNode() {
    ember::DrawNode* node = ember::DrawNode::create();
    node->setTag(strokeNumber);
    sheet->addChild(node, kStrokeDepth);
    return node;
}

// strokeNumber is both the count of ended strokes and the tag of the next one: after strokes 0, 1
// and 2 it is 3. Raising it here keeps the nodes of two touches apart.
void MemoLayer::endStroke() {
    ++strokeNumber;
    ember::log("count %d", strokeLength);
    ember::log("draw count %d", strokeNumber);
    strokeLength = 0;
    previousPoint = ember::Vec2::ZERO;
}

void MemoLayer::remove() {
    ember::log("%d", strokeNumber);
    if (!complete || strokeNumber <= 0) return;
    // With strokeNumber 3 this removes tag 2, the last ended stroke; the count then drops to 2,
    // and the next stroke uses that tag again.
    removeStrokes(strokeNumber - 1, strokeNumber);
    --strokeNumber;
}

void MemoLayer::removeAll() {
    if (!complete) return;
    noteLabel->setString("");
    // The edit box keeps its own copy of the note; if it were not emptied, the end of the next
    // editing would write the old text back into the label.
    editBox->setText("");
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::TRASH, kTrashVolume);
    trashButton->setTouchEnabled(false);
    trashButton->runAction(
        ember::Sequence::create({ember::DelayTime::create(kTrashRestSeconds),
                                 ember::CallFunc::create([this] { trashButton->setTouchEnabled(true); })}));
    ember::log("%d", strokeNumber);
    removeStrokes(0, strokeNumber);
    strokeNumber = 0;
}

// Each stroke has its own counter: for strokes 2 to 4, a node tagged 3 uses removed[1]. The range
// test must come before the indexing, since other tags would fall outside the vector. An empty
// range gives an empty vector and removes nothing.
void MemoLayer::removeStrokes(int first, int end) {
    std::vector<int> removed(static_cast<std::size_t>(end - first));
    sheet->removeChildren([&](const ember::Node* node) {
        const int tag = node->getTag();
        if (tag < first || tag >= end) return false;
        return removed[static_cast<std::size_t>(tag - first)]++ < kMaxNodesPerStroke;
    });
}

void MemoLayer::insertLine() {}

void MemoLayer::lightupButton(ember::Widget* widget) {
    for (ember::Widget* button :
         {closeButton, penButton, eraserButton, trashButton, undoButton, noteButton}) {
        if (button) button->setOpacity(kDimmed);
    }
    if (widget) widget->setOpacity(kLit);
}

void MemoLayer::editBoxEditingDidBegin(ember::EditBox*) {
    overlay->setVisible(true);
    overlay->setOpacity(0);
    overlay->runAction(ember::FadeIn::create(kOverlayFadeSeconds));
    editBox->setVisible(true);
    noteLabel->setVisible(false);
    // From here on, moves and ended touches leave no mark on the sheet.
    editing = true;
}

void MemoLayer::editBoxEditingDidEnd(ember::EditBox*) {
    const std::string& text = editBox->getText();
    // Measured as the label wraps it, so that a long note without line breaks shrinks too.
    const float height = ember::TextMetrics::measure(text, kNoteFontSize, kNoteArea.width).height;
    editBox->setVisible(false);
    noteLabel->setVisible(true);
    noteLabel->setString(text);
    overlay->setVisible(false);
    // The flag outlasts the edit box by 0.1 s, so a touch that ends within that time, such as a
    // tap that closes the input, leaves no dot.
    runAction(ember::Sequence::create(
        {ember::DelayTime::create(kEditingEndDelay), ember::CallFunc::create([this] { editing = false; })}));
    // A text 1248 points high gets the scale 936 / 1248 = 0.75. Assigning 1 otherwise brings the
    // label back to full size after a long note was shortened.
    noteLabel->setScale(height > kNoteMaxHeight ? kNoteMaxHeight / height : 1.0f);
}

// Typing needs no work here: the label takes the text when editing ends.
void MemoLayer::editBoxTextChanged(ember::EditBox*, const std::string&) {}

void MemoLayer::editBoxReturn(ember::EditBox*) {}

void MemoLayer::keyboardWillShow() {}

void MemoLayer::keyboardDidShow() {}

void MemoLayer::keyboardWillHide() {}

void MemoLayer::keyboardDidHide() {}
