#pragma once

#include <string>

#include "App/BaseLayer.h"
#include "ember/EditBoxDelegate.h"

namespace ember {
class DrawNode;
class EditBox;
class TextWidget;
class Widget;
}  // namespace ember

/// The memo pad of the game scene: a full-screen sheet that slides in from the right, on which
/// the player draws freehand strokes with a black pen or a white eraser, undoes the last stroke,
/// clears everything and writes one note through the system's text input. Strokes and the note
/// live only in the pad: nothing is saved.
///
/// Strokes are draw nodes on the sheet, tagged with the number of the touch that drew them, so
/// undo takes the most recent stroke's nodes.
class MemoLayer : public BaseLayer, public ember::EditBoxDelegate {
public:
    static constexpr const char* LAYER_NAME = "MemoLayer.csb";
    /// The pad's node name on the scene layer, by which the memo manager finds it again.
    static constexpr const char* NAME = "MemoLayer";

    /// A new pad that is already sliding in; nullptr when the layer base fails.
    static MemoLayer* create();
    ~MemoLayer() override;

    /// Builds the pad off screen and slides it in. A scene file that lacks a part is logged and
    /// gives a pad that stays hidden, so touches pass beneath it.
    bool init() override;

    /// Keeps where the touch began; claims (and swallows) it exactly while the pad is visible.
    bool onTouchBegan(ember::Touch* touch) override;
    /// From the second move of a touch on, each move draws one segment (not while editing).
    void onTouchMoved(ember::Touch* touch) override;
    /// A touch that drew no segment leaves a dot (not while editing); every ended touch counts
    /// as a stroke.
    void onTouchEnded(ember::Touch* touch) override;
    /// An interrupted touch ends its stroke without a dot.
    void onTouchCancelled(ember::Touch* touch) override;

    /// Slides in over 0.3 s with input blocked; nothing while visible.
    void show();
    /// Slides out over 0.3 s with input blocked, then hides and lets the native panel be chosen.
    void close();
    /// Undoes the last stroke; nothing without one.
    void remove();
    /// Clears every stroke and the note; the trash button rests for 1 s.
    void removeAll();
    /// Builds the note's edit box on the sheet (part of init).
    void createEditBox();
    /// Does nothing.
    void insertLine();
    /// Dims every toolbar button and lights the widget; nothing calls it.
    void lightupButton(ember::Widget* widget);

    /// Editing began: the overlay fades in and the edit box replaces the note label.
    void editBoxEditingDidBegin(ember::EditBox* box) override;
    /// Editing ended: the note label shows the text, shrunk to fit 936 points when taller; strokes
    /// are drawn again 0.1 s later.
    void editBoxEditingDidEnd(ember::EditBox* box) override;
    /// Nothing.
    void editBoxTextChanged(ember::EditBox* box, const std::string& text) override;
    /// Nothing.
    void editBoxReturn(ember::EditBox* box) override;

    // Keyboard notifications: empty, and nothing calls them.
    virtual void keyboardWillShow();
    virtual void keyboardDidShow();
    virtual void keyboardWillHide();
    virtual void keyboardDidHide();

private:
    /// Loads the scene file and finds every part; false when one is missing.
    bool findParts();
    /// Attaches the toolbar buttons' handlers.
    void setupButtons();
    /// The pen or the eraser: colour, width, and the tool marker on its button.
    void chooseTool(const ember::Color4F& colour, float width, ember::Widget* button);
    /// A draw node of the current stroke on the sheet.
    ember::DrawNode* newStrokeNode();
    /// Counts the ended stroke and gets ready for the next.
    void endStroke();
    /// Removes the nodes of the strokes first..end-1 from the sheet in one pass, the first 10000
    /// nodes of each at most.
    void removeStrokes(int first, int end);

    bool complete = false;  // every part of the scene file was found
    ember::Node* root = nullptr;
    ember::Widget* toolbar = nullptr;
    ember::Widget* sheet = nullptr;
    ember::TextWidget* noteLabel = nullptr;
    ember::Widget* overlay = nullptr;
    ember::TextWidget* animal = nullptr;
    ember::Widget* closeButton = nullptr;
    ember::Widget* penButton = nullptr;
    ember::Widget* eraserButton = nullptr;
    ember::Widget* trashButton = nullptr;
    ember::Widget* undoButton = nullptr;
    ember::Widget* noteButton = nullptr;
    ember::Widget* toolMarker = nullptr;
    ember::EditBox* editBox = nullptr;

    ember::Color4F penColor = ember::Color4F::BLACK;
    float penWidth = 3;
    bool editing = false;
    ember::Vec2 strokeStart;
    ember::Vec2 previousPoint;  // (0, 0) between strokes
    int strokeLength = 0;       // 2 for each segment of the current stroke
    int strokeNumber = 0;       // the tag of the current stroke's nodes
};
