/*
 * Replays the chime lock's answer for as long as the view is open. init() starts a repeating
 * action that calls furin(), which plays the sound and passes the chimes to flash(). The order
 * comes straight from FurinInput, so the hint and the lock cannot drift apart.
 */
#include "Objects/FurinView.h"

#include <cstdint>

#include "Data/ObjectConstants.h"
#include "Manager/SoundManager.h"
#include "Objects/FurinInput.h"
#include "Objects/Watermelon.h"
#include "ember/Actions.h"
#include "ember/Create.h"

namespace {
using Type = ProgressManager::ConditionType;

constexpr int kChimeCount = 4;
// Fits one whole replay: five flashes starting at 1 s to 5 s, each taking 0.3 + 0.3 + 0.4 = 1 s,
// end at 6 s.
constexpr float kReplaySeconds = 6;
constexpr float kFadeSeconds = 0.3f;
constexpr float kRestSeconds = 0.4f;
constexpr float kChimeVolume = 0.5f;
constexpr uint8_t kShown = 255;
}  // namespace

FurinView* FurinView::create() {
    return ember::createWith<FurinView>();
}

bool FurinView::init() {
    namespace Name = ObjectConstants::ObjectName;
    if (!initWithLayerName(LAYER_NAME)) return false;
    watermelon = parts().named(Name::WATERMELON);
    obj = parts().named(Name::OBJ);
    cat = parts().named(Name::CAT);
    chimes = parts().numberedRange<ember::Node>(1, kChimeCount);
    runAction(ember::RepeatForever::create(ember::Sequence::create(
        {ember::DelayTime::create(kReplaySeconds), ember::CallFunc::create([this] { furin(); })})));
    // The repeating action begins with its delay, so the first replay is started by hand. The
    // chimes must have been collected by now.
    furin();
    setWidgetEvent(watermelon, [this] {
        if (Watermelon* close = Watermelon::create()) addChild(close);
    });
    return loadAndShow();
}

void FurinView::loadLayer() {
    // The incense lit at the opened altar sends the cat here.
    const bool incenseLit = hasUsed(ItemManager::MATCH) && isComplate(Type::ALTAR_VIEW);
    // The cat leaves again once the game is cleared, while obj stays.
    if (cat) cat->setVisible(!isComplate(Type::GAME_CLEAR) && incenseLit);
    if (obj) obj->setVisible(incenseLit);
    // Opacity rather than visibility, so that the uncut watermelon can still be tapped.
    if (watermelon) watermelon->setOpacity(hasUsed(ItemManager::KNIFE) ? kShown : 0);
}

void FurinView::furin() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::FURIN, kChimeVolume);
    flash(chimes);
}

void FurinView::flash(const std::vector<ember::Node*>& chimes) {
    const std::vector<int>& order = FurinInput::CORRECT_ORDER_ARRAY;
    for (size_t k = 0; k < order.size(); ++k) {
        const auto chime = static_cast<size_t>(order[k]);
        // A skipped chime leaves its second empty, because the delay below counts k and not the
        // flashes started; the others keep their time.
        if (order[k] < 0 || chime >= chimes.size() || !chimes[chime]) continue;
        chimes[chime]->runAction(ember::Sequence::create(
            {ember::DelayTime::create(static_cast<double>(k + 1)), ember::FadeIn::create(kFadeSeconds),
             ember::FadeOut::create(kFadeSeconds), ember::DelayTime::create(kRestSeconds)}));
    }
}
