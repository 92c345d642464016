/*
 * Runs on timers started in init(): the flashes come at 1.2, 1.4, 1.6 and 1.8 s, close() at 4 s,
 * and the pop a second after that.
 */
#include "Objects/Picture.h"

#include "Objects/DelayedCall.h"
#include "ember/Actions.h"
#include "ember/Create.h"

namespace {
using Type = ProgressManager::ConditionType;

constexpr int kImages = 2;
constexpr float kFlashDelay = 1.0f;
constexpr float kFlashSpacing = 0.2f;
constexpr unsigned kFlashes = 4;
constexpr float kCloseDelay = 4.0f;
constexpr float kRemoveDelay = 1.0f;
}  // namespace

Picture* Picture::create() {
    return ember::createWith<Picture>();
}

bool Picture::init() {
    if (!initWithLayerName(LAYER_NAME)) return false;
    ProgressManager::getInstance()->complateCondition(Type::PICTURE);
    counter = 0;
    // The range gives two entries even when an image is missing (null in its place), so flash()
    // can index both and only has to check for null.
    images = parts().numberedRange(1, kImages);
    runAction(ember::Sequence::create(
        {ember::DelayTime::create(kFlashDelay),
         ember::Repeat::create(ember::Sequence::create({ember::DelayTime::create(kFlashSpacing),
                                                        ember::CallFunc::create([this] { flash(); })}),
                               kFlashes)}));
    DelayedCall::after(*this, kCloseDelay, [this] { close(); });
    return loadAndShow();
}

void Picture::loadLayer() {}

void Picture::close() {
    ProgressManager::getInstance()->complateCondition(Type::PICTURE);
    DelayedCall::after(*this, kRemoveDelay, [] { removeTopLayer(); });
}

void Picture::flash() {
    // counter goes 0, 1, 2, 3 over the four flashes, which shows image 2, 1, 2, 1 and leaves image
    // 1 on screen.
    const bool odd = static_cast<int>(counter) % 2 != 0;
    if (images[0]) images[0]->setVisible(odd);
    if (images[1]) images[1]->setVisible(!odd);
    counter += 1;
}

void Picture::update(float) {}
