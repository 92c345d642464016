/*
 * Animates a fan by repainting one picture on an endless timer. The caller owns the frame number,
 * which showNext() reads and advances by reference.
 */
#include "Objects/FanBlades.h"

#include "Data/Item.h"
#include "Manager/ItemManager.h"
#include "ember/Actions.h"
#include "ember/ImageView.h"

namespace {
constexpr float kFrameSeconds = 0.03f;
}  // namespace

void FanBlades::turn(ember::ImageView& picture, float& frame, const Frames& withoutKey,
                     const Frames& withKey) {
    picture.runAction(ember::RepeatForever::create(
        ember::Sequence::create({ember::DelayTime::create(kFrameSeconds),
                                 ember::CallFunc::create([&picture, &frame, &withoutKey, &withKey] {
                                     showNext(picture, frame, withoutKey, withKey);
                                 })})));
}

void FanBlades::showNext(ember::ImageView& picture, float& frame, const Frames& withoutKey,
                         const Frames& withKey) {
    const float last = static_cast<float>(withoutKey.size() - 1);
    // A number outside the list paints nothing and stays as it is, so the blades halt while the
    // timer runs on.
    if (frame < 0 || frame > last) return;
    // Asked on each repaint, so the key leaves the blades without a restart.
    const bool keyTaken = ItemManager::getInstance()->getItem(ItemManager::KEY)->isGet();
    picture.loadTexture((keyTaken ? withoutKey : withKey)[static_cast<size_t>(frame)]);
    frame = frame == last ? 0 : frame + 1;
}
