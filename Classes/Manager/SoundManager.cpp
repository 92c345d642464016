/*
 * Plays one background track and short effects through the shared ember::Audio, scaling the
 * caller's factor by the percent that DataManager holds. Fades, track changes and delayed effects
 * are queued as actions on the current scene layer and are dropped when there is none. A track
 * change is a fade by stopMusic followed by play, and needs the fade to have stopped the music
 * first, because play leaves running music alone.
 */
#include "Manager/SoundManager.h"

#include <cstring>
#include <functional>
#include <string>

#include "Manager/DataManager.h"
#include "Manager/SceneManager.h"
#include "Screens/Scene.h"
#include "ember/Actions.h"
#include "ember/Audio.h"
#include "ember/Log.h"
#include "ember/RefPtr.h"

namespace {
constexpr int kFadeSteps = 10;
constexpr float kFadeStepShare = 0.1f;
constexpr float kDefaultFadeSeconds = 1.0f;
// Must stay above the 0.9 s at which the default fade stops the music; with a shorter delay play
// would find the old track running and return without starting the new one.
constexpr float kTrackChangeDelay = 1.0f;
constexpr float kPercent = 100.0f;

ember::Audio* audio() {
    return ember::Audio::getInstance();
}

// Delayed work belongs to the current scene layer, so it goes away with that layer.
Vantor::Scene* sceneLayer() {
    auto* layer = SceneManager::getInstance()->currentScene;
    if (!layer) ember::log("SoundManager: no scene layer to run delayed sound work on; skipped");
    return layer;
}

void runLater(Vantor::Scene* layer, float delay, std::function<void()> work) {
    layer->runAction(
        ember::Sequence::create({ember::DelayTime::create(delay), ember::CallFunc::create(std::move(work))}));
}

// One step of a fade: lower by the step from wherever the volume is now; the last one stops.
void fadeStep(float step, bool last) {
    audio()->setBackgroundMusicVolume(audio()->getBackgroundMusicVolume() - step);
    ember::log("%f", static_cast<double>(audio()->getBackgroundMusicVolume()));
    if (last) audio()->stopBackgroundMusic();
}

bool isFile(const char* file, const char* caller) {
    if (file) return true;
    ember::log("SoundManager: %s without a file; ignored", caller);
    return false;
}
}  // namespace

SoundManager* SoundManager::getInstance() {
    static SoundManager* instance = [] {
        SoundManager* manager = create();
        // create hands back an autoreleased object; this reference keeps it for the static
        // pointer.
        manager->retain();
        return manager;
    }();
    return instance;
}

SoundManager* SoundManager::create() {
    auto* manager = new SoundManager();
    if (!manager->init()) {
        manager->release();
        return nullptr;
    }
    manager->autorelease();
    return manager;
}

bool SoundManager::init() {
    if (!ember::Node::init()) return false;
    audio()->preloadBackgroundMusic(fileName::BGM_STAGE_CLEAR);
    audio()->preloadBackgroundMusic(fileName::BGM_GAME);
    audio()->preloadBackgroundMusic(fileName::BGM_TITLE);
    return true;
}

void SoundManager::play(char* file, float volume) {
    if (!isFile(file, "play")) return;
    // Stored before the playing check, so the factor changes even when the track is not started.
    defaultBgmVolume = volume;
    // A factor of 0.3 with the setting at 50 percent gives 0.3 * 0.5 = 0.15.
    const float musicVolume =
        volume * (static_cast<float>(DataManager::getInstance()->getBgmVolume()) / kPercent);
    if (audio()->isBackgroundMusicPlaying()) return;
    audio()->setBackgroundMusicVolume(musicVolume);
    audio()->preloadBackgroundMusic(file);
    // Compared as text: any pointer to the same name plays once.
    const bool loop = std::strcmp(file, fileName::BGM_STAGE_CLEAR) != 0;
    audio()->playBackgroundMusic(file, loop);
}

void SoundManager::stopMusic() {
    stopMusic(kDefaultFadeSeconds);
}

void SoundManager::stopMusic(float seconds) {
    auto* layer = sceneLayer();
    if (!layer) return;
    // Taken once, so ten equal steps reach zero: from 0.3 each takes off 0.03. With 1 s the steps
    // fall at 0, 0.1 and so on to 0.9 s, where the last one stops the music.
    const float step = audio()->getBackgroundMusicVolume() / kFadeSteps;
    for (int i = 0; i < kFadeSteps; ++i) {
        const bool last = i == kFadeSteps - 1;
        runLater(layer, seconds * kFadeStepShare * static_cast<float>(i),
                 [step, last] { fadeStep(step, last); });
    }
}

void SoundManager::changeBackGroundMusic(char* file, float volume) {
    if (!isFile(file, "changeBackGroundMusic")) return;
    stopMusic();
    defaultBgmVolume = volume;
    auto* layer = SceneManager::getInstance()->currentScene;
    if (!layer) return;  // stopMusic has logged it
    // The lambda keeps the player alive and owns a copy of the name, so the caller's buffer may go
    // before the delay ends. It is mutable because play takes a char*.
    ember::RefPtr<SoundManager> self(this);
    runLater(layer, kTrackChangeDelay,
             [self, track = std::string(file), volume]() mutable { self->play(track.data(), volume); });
}

void SoundManager::soundEffect(const char* file, float volume) {
    if (!isFile(file, "soundEffect")) return;
    audio()->setEffectsVolume(static_cast<float>(DataManager::getInstance()->getSeVolume()) * volume /
                              kPercent);
    audio()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void SoundManager::soundEffect(const char* file, float volume, float delay) {
    if (!isFile(file, "soundEffect")) return;
    auto* layer = sceneLayer();
    if (!layer) return;
    ember::RefPtr<SoundManager> self(this);
    // The effects percent is read when the delay ends, by the shorter overload, not when the call
    // is queued.
    runLater(layer, delay,
             [self, effect = std::string(file), volume] { self->soundEffect(effect.c_str(), volume); });
}

void SoundManager::resumptionMusci() {
    audio()->resumeBackgroundMusic();
}

void SoundManager::pauseMusic() {
    audio()->pauseBackgroundMusic();
}
