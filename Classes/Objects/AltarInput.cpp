/*
 * Runs three digit dials, where a tap updates both the button's title and the static
 * currentPasswords. The button's tag ties it to its place in that vector, which isEntryCorrect
 * compares with the solution as a whole. Being static, the digits outlive the layer, so a new one
 * shows them as last left.
 */
#include "Objects/AltarInput.h"

#include "Common/Common.h"
#include "ember/Button.h"
#include "ember/Create.h"

namespace {
constexpr int kLastDigit = 9;
constexpr float kBlockSecondsLit = 9.5f;
constexpr float kBlockSeconds = 3.0f;
}  // namespace

const std::vector<int> AltarInput::DEFAULT_PASSWORDS{0, 0, 0};
const std::vector<int> AltarInput::CORRECT_PASSWORDS{2, 9, 3};
// Must stay below DEFAULT_PASSWORDS, which it copies at start-up: the order within the file
// decides which is built first.
std::vector<int> AltarInput::currentPasswords = AltarInput::DEFAULT_PASSWORDS;

AltarInput* AltarInput::create() {
    return ember::createWith<AltarInput>();
}

bool AltarInput::init() {
    if (!initWithLayerName(LAYER_NAME)) return false;
    for (int k = 1; k <= static_cast<int>(DEFAULT_PASSWORDS.size()); ++k) {
        auto* button = parts().numbered<ember::Button>(k);
        if (!button) continue;
        // Set before setupButton, which turns the tag into the index; a tag of 0 would wrap to a
        // huge one.
        button->setTag(k);
        setupButton(button);
    }
    return startSettling();
}

void AltarInput::setupButton(ember::Button* button) {
    const auto index = static_cast<size_t>(button->getTag() - 1);
    button->setTitleText(Vantor::Common::to_string(currentPasswords[index]));
    setTapEvent(button, [button, index] {
        const int digit = Vantor::Common::stoi(button->getTitleText());
        // Digits only go up and wrap after 9, so from 0, 0, 0 the solution takes 2, 9 and 3 taps.
        button->setTitleText(Vantor::Common::to_string(digit >= kLastDigit ? 0 : digit + 1));
        currentPasswords[index] = Vantor::Common::stoi(button->getTitleText());
    });
}

bool AltarInput::isRequirementMet() const {
    return hasUsed(ItemManager::KNIFE);
}

float AltarInput::getBlockSeconds() const {
    return hasUsed(ItemManager::MATCH) ? kBlockSecondsLit : kBlockSeconds;
}
