#include "Objects/CalenderView.h"

#include <string>
#include <utility>

#include "App/NativeLauncher.h"
#include "Data/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "Objects/Calender.h"
#include "Objects/Cylinder.h"
#include "Objects/FurinInput.h"
#include "Objects/HyottokoInput.h"
#include "ember/Actions.h"
#include "ember/Create.h"

namespace {
using Type = ProgressManager::ConditionType;
using Group = ProgressManager::FusumaType;

constexpr float kSlideSeconds = 0.3f;
constexpr float kRewardVolume = 0.5f;
// Shut, both panels stand at this x; a locked one jerks this far towards its opening side.
constexpr float kClosedX = 317;
// Where the reward puts the panels: the first opens to the left, the second to the right.
const ember::Vec2 kHyottokoOpen(49, 93);
const ember::Vec2 kHyottokoShut(kClosedX, 93);
const ember::Vec2 kFurinShut(kClosedX, 90);
const ember::Vec2 kFurinOpen(585, 90);
// Open bits of the group: bit 0 is the first panel, bit 1 the second.
constexpr int kNoneOpen = 0;
constexpr int kOnlyHyottokoOpen = 1;
constexpr int kOnlyFurinOpen = 2;

// The activity's video panel 1 would cover the lock or the cylinder, so it goes first.
template <class CloseUp>
void openWithoutVideo(ember::Node& opener) {
    NativeLauncher::hidePanelView1();
    opener.addChild(CloseUp::create());
}

// The lock that frees panel n: HyottokoInput (2030) for panel 1, FurinInput (2029) for panel 2.
Type lockOf(int panel) {
    return static_cast<Type>(static_cast<int>(Type::HYOTTOKO_INPUT) - (panel - 1));
}

int openBits() {
    return ProgressManager::getInstance()->getFusumaVlaue(Group::CALENDER);
}
}  // namespace

CalenderView* CalenderView::create() {
    return ember::createWith<CalenderView>();
}

bool CalenderView::init() {
    namespace Name = ObjectConstants::ObjectName;
    if (!initWithLayerName(LAYER_NAME)) return false;
    calender = parts().named(Name::OBJ);
    incense = parts().named(Name::ITEM);
    broken = parts().named(Name::BREAK);
    cylinder = parts().named(Name::BOX);
    game1 = parts().named(std::string(Name::GAME) + "1");
    game2 = parts().named(std::string(Name::GAME) + "2");
    input1 = parts().named(std::string(Name::INPUT) + "1");
    input2 = parts().named(std::string(Name::INPUT) + "2");
    hyottokoPanel = parts().tagged(1);
    furinPanel = parts().tagged(2);

    setItemEvent(ItemManager::CASSETE_1, game1);
    setItemEvent(ItemManager::CASSETE_2, game2);
    setWidgetEvent(calender, [this] { addChild(Calender::create()); });
    setWidgetEvent(cylinder, [this] { openWithoutVideo<Cylinder>(*this); });
    setWidgetEvent(input1, [this] { openWithoutVideo<FurinInput>(*this); });
    setWidgetEvent(input2, [this] { openWithoutVideo<HyottokoInput>(*this); });
    if (!hasParts()) return loadAndShow();  // each missing part has been logged

    setupDrawer(hyottokoPanel);
    setupDrawer(furinPanel);
    setReachable(openBits());
    return loadAndShow();
}

void CalenderView::loadLayer() {
    if (hasParts()) {
        if (revealOnce(isComplate(Type::HYOTTOKO_INPUT), Type::CALENDER_HYOTTOKO,
                       [this] { openFusuma(hyottokoPanel); }))
            closeFusuma();
        if (revealOnce(isComplate(Type::FURIN_INPUT), Type::CALENDER_FURIN,
                       [this] { openFusuma(furinPanel); }))
            closeFusuma();
    }
    // A solved lock goes even from a damaged file, so it cannot be opened again.
    if (input1) input1->setVisible(!isComplate(Type::FURIN_INPUT));
    if (input2) input2->setVisible(!isComplate(Type::HYOTTOKO_INPUT));
    const bool cylinderBroken = isComplate(Type::CYLINDER);
    const bool incenseTaken = hasGot(ItemManager::INSENCE_STICKER_2);
    if (broken) broken->setVisible(cylinderBroken && incenseTaken);
    if (incense) incense->setVisible(cylinderBroken && !incenseTaken);
}

void CalenderView::close(std::function<void()> done) {
    ObjectLayer::close(std::move(done));
}

void CalenderView::close() {}

void CalenderView::update(float) {}

void CalenderView::closeFusuma() {}

void CalenderView::openFusuma(ember::Widget* panel) {
    const bool hyottoko = panel == hyottokoPanel;
    hyottokoPanel->setTag(hyottoko ? SlidingPanels::OPEN : SlidingPanels::CLOSED);
    furinPanel->setTag(hyottoko ? SlidingPanels::CLOSED : SlidingPanels::OPEN);
    hyottokoPanel->runAction(ember::MoveTo::create(kSlideSeconds, hyottoko ? kHyottokoOpen : kHyottokoShut));
    furinPanel->runAction(ember::MoveTo::create(kSlideSeconds, hyottoko ? kFurinShut : kFurinOpen));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DRAWER_OPEN, kRewardVolume);
    GameManager::getInstance()->beginIgnoringInteractionEvents(kSlideSeconds);
    const int bits = hyottoko ? kOnlyHyottokoOpen : kOnlyFurinOpen;
    ProgressManager::getInstance()->setFusumaValue(Group::CALENDER, bits);
    setReachable(bits);
}

void CalenderView::setupDrawer(ember::Widget* panel) {
    const Type unlock = lockOf(panel->getTag());  // read before the tag becomes the panel's state
    drawers.add(panel);
    panel->addTouchEventListener([this, panel, unlock](ember::Ref*, ember::Widget::TouchEventType type) {
        touchDrawer(panel, unlock, type);
    });
}

void CalenderView::touchDrawer(ember::Widget* panel, ProgressManager::ConditionType unlock,
                               ember::Widget::TouchEventType type) {
    if (!isComplate(unlock)) {
        SlidingPanels::rattle(panel, type, kClosedX);
        return;
    }
    if (!SlidingPanels::isRelease(type)) return;
    SlidingPanels::slide(panel, kSlideSeconds);
    setFlgs();
    setReachable(openBits());
}

void CalenderView::setFlgs() {
    drawers.store();
}

void CalenderView::setReachable(int bits) {
    input2->setTouchEnabled(bits == kNoneOpen);
    // A taken cassette keeps its place at opacity 0: it must not be picked up again.
    game1->setTouchEnabled(bits == kOnlyFurinOpen && !hasGot(ItemManager::CASSETE_1));
    game2->setTouchEnabled(bits == kOnlyHyottokoOpen && !hasGot(ItemManager::CASSETE_2));
}
