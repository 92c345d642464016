/*
 * Keeps two drawers, a counter picture and a match in step with a stored panel value and two
 * conditions. DARUMA_INPUT marks the lock as solved; loadLayer() passes it to revealOnce()
 * together with DARUMA, whose completion switches touchDrawer() from jerking to sliding. Each
 * slide stores the drawers first and then reads the value back to decide whether the match takes
 * taps.
 */
#include "Objects/Daruma.h"

#include "Data/Constants.h"
#include "Data/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "Objects/DarumaInput.h"
#include "ember/Actions.h"
#include "ember/Create.h"

namespace {
using Type = ProgressManager::ConditionType;

constexpr int kPiecesPerColumn = 8;
constexpr float kSlideSeconds = 0.3f;
constexpr float kRevealVolume = 0.2f;
// The drawers stand at this x, and a locked one jerks this far towards its opening side.
constexpr float kClosedX = 320;
// The open bits of the group with the second drawer alone open.
constexpr int kOnlySecondOpen = 2;
}  // namespace

Daruma* Daruma::create() {
    return ember::createWith<Daruma>();
}

bool Daruma::init() {
    namespace Name = ObjectConstants::ObjectName;
    if (!initWithLayerName(LAYER_NAME)) return false;
    match = parts().named(Name::ITEM);
    input = parts().named(Name::INPUT);
    doll = parts().named(Name::OBJ);
    // Both drawers are looked up by tag here, before open() can overwrite the second one's tag
    // with SlidingPanels::OPEN.
    firstDrawer = parts().tagged(1);
    secondDrawer = parts().tagged(2);
    if (!hasParts()) return loadAndShow();  // each missing part has been logged

    setItemEvent(ItemManager::MATCH, match);
    match->setTouchEnabled(false);  // the drawers decide when it can be reached
    setWidgetEvent(input, [this] { addChild(DarumaInput::create()); });
    setWidgetEvent(doll, [this] { addChild(createDummyObjectLayer(Constants::Expansions::DARUMA)); });
    setupDrawer(firstDrawer);
    setupDrawer(secondDrawer);
    findPieces();
    return loadAndShow();
}

void Daruma::loadLayer() {
    if (!hasParts()) return;
    // The reveal comes first because open() writes the panel value that onlySecondOpen() reads at
    // the end.
    revealOnce(isComplate(Type::DARUMA_INPUT), Type::DARUMA, [this] { open(); });
    drawCounter();
    input->setVisible(!isComplate(Type::DARUMA_INPUT));
    match->setTouchEnabled(onlySecondOpen());
}

void Daruma::open() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DRAWER_OPEN, kRevealVolume);
    GameManager::getInstance()->beginIgnoringInteractionEvents(kSlideSeconds);
    ProgressManager::getInstance()->setFusumaValue(ProgressManager::FusumaType::DARUMA, kOnlySecondOpen);
    // The drawer moves right by its own width over 0.3 s; its stored value and its tag change at
    // once, without waiting for the slide.
    const float width = secondDrawer->getContentSize().width;
    secondDrawer->runAction(ember::MoveBy::create(kSlideSeconds, ember::Vec2(width, 0)));
    secondDrawer->setTag(SlidingPanels::OPEN);
    match->setVisible(true);
    match->setTouchEnabled(true);
    setFlgs();
}

void Daruma::setupDrawer(ember::Widget* drawer) {
    drawers.add(drawer);
    drawer->addTouchEventListener(
        [this, drawer](ember::Ref*, ember::Widget::TouchEventType type) { touchDrawer(drawer, type); });
}

void Daruma::setFlgs() {
    drawers.store();
}

void Daruma::touchDrawer(ember::Widget* drawer, ember::Widget::TouchEventType type) {
    if (!isComplate(Type::DARUMA)) {
        SlidingPanels::rattle(drawer, type, kClosedX);
        return;
    }
    if (!SlidingPanels::isRelease(type)) return;
    SlidingPanels::slide(drawer, kSlideSeconds);
    setFlgs();
    // With both drawers open the value holds the first drawer's bit as well, so it is no longer 2
    // and the match stops taking taps. This must follow setFlgs(), as the value is read from
    // ProgressManager and not from the drawers.
    match->setTouchEnabled(onlySecondOpen() && !hasGot(ItemManager::MATCH));
}

void Daruma::findPieces() {
    const auto columns =
        partsOf(secondDrawer).numberedRange(1, static_cast<int>(DarumaInput::defaultMacaroons.size()));
    for (ember::Widget* column : columns) {
        // A missing column leaves an empty entry, so later columns keep the index of their count.
        pieces.push_back(column ? partsOf(column).numberedRange<ember::Node>(1, kPiecesPerColumn)
                                : std::vector<ember::Node*>{});
    }
}

void Daruma::drawCounter() {
    const std::vector<int>& counts =
        isComplate(Type::DARUMA_INPUT) ? DarumaInput::correctMacaroons : DarumaInput::currentMacaroons;
    for (size_t column = 0; column < pieces.size() && column < counts.size(); ++column) {
        for (size_t piece = 0; piece < pieces[column].size(); ++piece) {
            // piece counts from 0, so a count of 2 shows the pieces numbered 1 and 2 and hides 3
            // to 8.
            if (pieces[column][piece])
                pieces[column][piece]->setVisible(static_cast<int>(piece) < counts[column]);
        }
    }
}

bool Daruma::onlySecondOpen() {
    return ProgressManager::getInstance()->getFusumaVlaue(ProgressManager::FusumaType::DARUMA) ==
           kOnlySecondOpen;
}
