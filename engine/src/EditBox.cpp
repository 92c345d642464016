/*
 * Runs text editing for a touchable box and reports each stage to its delegate. One box at most is
 * being edited, tracked by a shared weak reference; opening another finishes the first.
 */
#include "ember/EditBox.h"

#include "ember/Create.h"
#include "ember/EditBoxDelegate.h"
#include "ember/Log.h"
#include "ember/RefPtr.h"
#include "ember/WeakRef.h"

namespace ember {

namespace {

WeakRef<EditBox>& editingBox() {
    static WeakRef<EditBox> box;
    return box;
}

// Keeps at most maxCodePoints UTF-8 code points.
std::string cutToCodePoints(const std::string& text, int maxCodePoints) {
    // Zero or less means no limit.
    if (maxCodePoints <= 0) return text;
    int count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes aren't counted, so a cut never splits a character: "héllo" with a
        // limit of 2 stops at byte 3 and gives "hé".
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (count++ == maxCodePoints) return text.substr(0, i);
    }
    return text;
}

}  // namespace

EditBox* EditBox::create(const Size& size, const std::string& backgroundFile) {
    return createWithInit<EditBox>(&EditBox::initWithSize, size, backgroundFile);
}

bool EditBox::initWithSize(const Size& size, const std::string& backgroundFile) {
    if (!Widget::init()) return false;
    setContentSize(size);
    background_ = backgroundFile;
    setTouchEnabled(true);
    return true;
}

EditBox* EditBox::getEditing() {
    return editingBox().get();
}

void EditBox::openKeyboard() {
    if (editing_) return;
    if (EditBox* other = editingBox().get()) other->finishEditing();
    editing_ = true;
    editingBox().reset(this);
    // The delegate may drop the last reference to the box.
    RefPtr<EditBox> hold(this);
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::typeText(const std::string& text) {
    if (!editing_) {
        log("EditBox: typing into a box that is not being edited is ignored");
        return;
    }
    // The limit covers old and new text together; whatever exceeds it is cut from the end.
    text_ = cutToCodePoints(text_ + text, maxLength_);
    RefPtr<EditBox> hold(this);
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::finishEditing() {
    if (!editing_) return;
    // Cleared before the delegate is told, so a nested finishEditing() returns at once.
    editing_ = false;
    if (editingBox().get() == this) editingBox().reset();
    RefPtr<EditBox> hold(this);
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
    // Tested again, since the call before may have changed the delegate.
    if (delegate_) delegate_->editBoxReturn(this);
}

void EditBox::onWidgetTouchEnded(Touch* touch) {
    Widget::onWidgetTouchEnded(touch);
    // A touch released outside the box doesn't open the keyboard.
    if (hitTest(getTouchEndPosition()) && isTouchEnabled()) openKeyboard();
}

}  // namespace ember
