/*
 * Turns taps on elements into an entry and watches it frame by frame until it may be accepted. A
 * tap runs its step and zeroes counter, which update() hands to LockSettle together with the
 * current isSolved(); when the settle reports true, close() completes the condition.
 */
#include "Objects/CodeInput.h"

#include <algorithm>

#include "Manager/SoundManager.h"
#include "Objects/LockSettle.h"
#include "ember/Widget.h"

namespace {
constexpr float kClickVolume = 1.0f;
constexpr float kCorrectVolume = 1.0f;
// The close-up stays a second after acceptance, while "correct.mp3" plays.
constexpr float kCloseDelay = 1.0f;
}  // namespace

bool CodeInput::startSettling() {
    scheduleUpdate();
    return loadAndShow();
}

void CodeInput::setTapEvent(ember::Widget* element, std::function<void()> step) {
    setWidgetEvent(element, [this, step = std::move(step)] {
        if (locksWhenSolved() && isComplate(condition)) return;
        step();
        playClick();
        counter = 0;
    });
}

void CodeInput::setupHistoryButton(ember::Widget* button, std::vector<int>& history) {
    if (!button) return;
    setTapEvent(button, [button, &history] { record(history, button->getTag()); });
}

// Slides the window by one press: {0, 0, 1} and a press of 0 give {0, 1, 0}. An empty history is
// left alone because back() needs an element.
void CodeInput::record(std::vector<int>& history, int value) {
    if (history.empty()) return;
    std::rotate(history.begin(), history.begin() + 1, history.end());
    history.back() = value;
}

void CodeInput::playClick() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::VANITY_BTN, kClickVolume);
}

bool CodeInput::isSolved() const {
    return isEntryCorrect() && !isComplate(condition) && isRequirementMet();
}

void CodeInput::update(float dt) {
    if (LockSettle::settle(*this, counter, dt, isSolved())) close();
}

// Completing the condition makes isSolved() false, so later frames do not accept again while the
// pop is pending.
void CodeInput::close() {
    beforeAccepting();
    ProgressManager::getInstance()->complateCondition(condition);
    closeItself(getBlockSeconds(), SoundManager::fileName::CORRECT, kCorrectVolume, kCloseDelay);
}
