/*
 * Runs the volume overlay from fade-in to fade-out. Stored volumes are put on the sliders, each
 * frame applies the music slider to the playing track and snaps both sliders to tens, and closing
 * saves the values before the overlay fades and removes itself. The constructor and destructor
 * switch the memo pad off and on around this. The sliders are optional, but without a close button
 * the overlay removes itself.
 */
#include "Screens/SettingLayer.h"

#include "Common/Common.h"
#include "Data/Constants.h"
#include "Manager/AdManager.h"
#include "Manager/DataManager.h"
#include "Manager/MemoManager.h"
#include "Manager/SoundManager.h"
#include "ember/Actions.h"
#include "ember/Audio.h"
#include "ember/Create.h"
#include "ember/Log.h"
#include "ember/SceneReader.h"
#include "ember/Slider.h"
#include "ember/TextWidget.h"
#include "ember/Widget.h"

namespace {
constexpr float kFadeSeconds = 1.0f;
constexpr float kNoVolume = 0.8f;
constexpr int kStep = 10;
constexpr int kFull = 100;

namespace Names = Constants::SettingLayer;

template <class T>
T* partOf(ember::Node* root, const char* name) {
    if (!root) return nullptr;  // the reader has logged the file
    auto* part = root->getChildByName<T>(name);
    if (!part) ember::log("SettingLayer: %s has no \"%s\"", Names::NAME, name);
    return part;
}
}  // namespace

SettingLayer* SettingLayer::create() {
    return ember::createWith<SettingLayer>();
}

// Undone in the destructor and not in close(), so the memo pad is enabled again however the
// overlay goes, even when init() fails.
SettingLayer::SettingLayer() {
    AdManager::getInstance()->hideNativeMovie();
    MemoManager::getInstance()->enableFlg = false;
}

SettingLayer::~SettingLayer() {
    AdManager::getInstance()->showPanelView();
    MemoManager::getInstance()->enableFlg = true;
}

bool SettingLayer::init() {
    if (!BaseLayer::initWithColor(ember::Color4B(0, 0, 0, 0))) return false;
    ember::Node* file = ember::SceneReader::load(Names::NAME);
    auto* closeButton = partOf<ember::Widget>(file, Names::CLOSE);
    if (!closeButton) {
        // Nothing could close it: it would swallow every touch with the memo pad disabled. The file
        // is not kept: unadded, it goes at the end of the frame.
        runAction(ember::CallFunc::create([this] { removeFromParent(); }));
        // Success is reported so that the layer lives until the action above removes it. No update
        // is scheduled, and root stays null.
        return true;
    }
    // Set only once the close button is known to exist, so close() can use root without a null
    // check.
    root = file;
    addChild(root);
    root->setOpacity(0);
    root->runAction(ember::FadeIn::create(kFadeSeconds));

    seSlider = partOf<ember::Slider>(root, Names::SE);
    bgmSlider = partOf<ember::Slider>(root, Names::BGM);
    black = partOf<ember::Node>(root, Names::BLACK);
    setWidgetEvent(closeButton, [this](ember::Ref* sender) { close(dynamic_cast<ember::Widget*>(sender)); });
    setupSlider();
    scheduleUpdate();
    return true;
}

void SettingLayer::setupSlider() {
    auto* data = DataManager::getInstance();
    if (seSlider) seSlider->setPercent(data->getSeVolume());
    if (bgmSlider) bgmSlider->setPercent(data->getBgmVolume());
    for (ember::Slider* slider : {seSlider, bgmSlider}) {
        if (!slider) continue;
        // Written once here because the label otherwise changes only on a move or an update.
        setSliderLabel(slider);
        slider->addTouchEventListener([this, slider](ember::Ref*, ember::Widget::TouchEventType type) {
            if (type == ember::Widget::TouchEventType::MOVED) snap(slider);
        });
    }
    // Kept as the fixed base for update(). Scaling the current volume instead would compound every
    // frame: at 50 percent, 0.8 would become 0.4, then 0.2.
    defaultBgmVolume = SoundManager::getInstance()->getDefaultBgmVolume();
}

int SettingLayer::snapped(int percent) {
    // Integer division has to come first to drop the units: 57 / 10 is 5, and 5 * 10 is 50. 100
    // stays 100.
    return percent / kStep * kStep;
}

void SettingLayer::setSliderLabel(ember::Slider* slider) {
    auto* label = slider->getChildByName<ember::TextWidget>(Names::LABEL);
    if (!label) {
        ember::log("SettingLayer: the slider \"%s\" has no \"%s\"", slider->getName().c_str(), Names::LABEL);
        return;
    }
    label->setString(Vantor::Common::to_string(snapped(slider->getPercent())) + " %");
}

void SettingLayer::snap(ember::Slider* slider) {
    if (!slider) return;
    setSliderLabel(slider);
    slider->setPercent(snapped(slider->getPercent()));
}

void SettingLayer::update(float) {
    auto* audio = ember::Audio::getInstance();
    ember::log("%f default", static_cast<double>(defaultBgmVolume));
    ember::log("%f", static_cast<double>(audio->getBackgroundMusicVolume()));
    if (bgmSlider) {
        // Read before the snaps below, so the volume uses the position as this frame finds it.
        // With a factor of 0.8, a slider at 50 gives 0.4.
        const int percent = bgmSlider->getPercent();
        // Exactly the track's own factor at full volume.
        audio->setBackgroundMusicVolume(
            percent == kFull ? defaultBgmVolume : defaultBgmVolume * static_cast<float>(percent) / kFull);
    }
    snap(seSlider);
    snap(bgmSlider);
}

void SettingLayer::close(ember::Widget* closeButton) {
    // The button stays on screen during the fade, and a second tap would save, play the sound and
    // start the fade again.
    if (closeButton) closeButton->setTouchEnabled(false);
    auto* data = DataManager::getInstance();
    // Snapped again because the slider may have moved since the last update. A slider missing from
    // the file leaves its stored volume untouched.
    if (seSlider) data->saveSeVolume(snapped(seSlider->getPercent()));
    if (bgmSlider) data->saveBgmVolume(snapped(bgmSlider->getPercent()));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, kNoVolume);
    // The layer outlives this call by the one-second fade, so the memo pad stays disabled until
    // the removal at its end lets the destructor run.
    root->runAction(
        ember::Sequence::create({ember::FadeOut::create(kFadeSeconds), ember::CallFunc::create([this] {
                                     removeFromParent();  // may destroy the overlay
                                 })}));
}

void SettingLayer::runAnimation() {}
