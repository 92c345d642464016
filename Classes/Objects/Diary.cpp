/*
 * Shows a diary whose pages turn in a cycle and into which the paper item can be pasted. Two
 * things decide what is seen of the left and right halves: turnPage() sets their visibility by
 * page, while loadLayer() and addPage() set their opacity by whether the paper was used. Pasting
 * also reaches into the static counts of DarumaInput.
 */
#include "Objects/Diary.h"

#include <cstdint>
#include <string>

#include "Data/Constants.h"
#include "Data/ObjectConstants.h"
#include "Game/GameMachineLayer.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "Objects/DarumaInput.h"
#include "Objects/DelayedCall.h"
#include "ember/Actions.h"
#include "ember/Create.h"
#include "ember/Widget.h"

namespace {
const std::string kGame = ObjectConstants::ObjectName::GAME;
constexpr float kLastPage = 3;
constexpr float kPaperVolume = 0.7f;
constexpr float kPasteSeconds = 1;
constexpr float kPasteBlockSeconds = 1.5f;
constexpr float kGreatDelay = 1;
constexpr float kGreatVolume = 1.0f;
constexpr uint8_t kShown = 255;

void showOn(ember::Widget* picture, bool shown) {
    if (picture) picture->setVisible(shown);
}
}  // namespace

Diary* Diary::create() {
    return ember::createWith<Diary>();
}

bool Diary::init() {
    namespace Name = ObjectConstants::ObjectName;
    if (!initWithLayerName(LAYER_NAME)) return false;
    setWidgetEvent(parts().named(Name::GAME), [this] { addChild(GameMachineLayer::create()); });
    cassettes = CassetteMarkers(parts().named(kGame + "1"), parts().named(kGame + "2"));
    page1 = parts().numbered(1);
    page2 = parts().numbered(2);
    left = parts().named(Name::LEFT);
    right = parts().named(Name::RIGHT);
    setWidgetEvent(parts().named(Name::PEN), [this] {
        addChild(ObjectLayer::createDummyObjectLayer(Constants::Expansions::COLOR_PENCIL));
    });
    setWidgetEvent(parts().named(Name::OBJ), [this] {
        if (isOpen() && isSelected(ItemManager::PAPER)) {
            addPage();
        } else {
            turnPage();
        }
    });
    return loadAndShow();
}

void Diary::loadLayer() {
    cassettes.draw();
    const uint8_t halves = hasUsed(ItemManager::PAPER) ? kShown : 0;
    for (ember::Widget* half : {left, right}) {
        if (half) half->setOpacity(halves);
    }
}

void Diary::turnPage() {
    // counter goes 1, 2, 3 and back to 1. On 3 neither flag holds, so both pages and both halves
    // are hidden. Page 1 goes with the right half and page 2 with the left.
    counter = counter == kLastPage ? 1 : counter + 1;
    const bool first = counter == 1;
    const bool second = counter == 2;
    showOn(page1, first);
    showOn(right, first);
    showOn(page2, second);
    showOn(left, second);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PAPER, kPaperVolume);
}

void Diary::addPage() {
    // Both halves fade in, though at most one belongs to the current page, so the other is already
    // opaque when its page is turned to.
    for (ember::Widget* half : {right, left}) {
        if (half) half->runAction(ember::FadeIn::create(kPasteSeconds));
    }
    GameManager::getInstance()->beginIgnoringInteractionEvents(kPasteBlockSeconds);
    DelayedCall::after(*this, kGreatDelay, [] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, kGreatVolume);
    });
    // currentMacaroons survives its close-up, and a used paper is what
    // DarumaInput::isRequirementMet() asks for. A right entry left standing would therefore be
    // accepted on the next opening with no tap at all, which the reset below rules out.
    ItemManager::getInstance()->removeItem(ItemManager::PAPER);
    // The column lock counts only after the paste; an answer entered before must be entered again.
    if (DarumaInput::currentMacaroons == DarumaInput::correctMacaroons)
        DarumaInput::currentMacaroons = DarumaInput::defaultMacaroons;
}

void Diary::update(float) {}

void Diary::close() {}
