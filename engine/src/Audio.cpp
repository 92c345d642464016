/*
 * Models audio as state plus a log of calls: a command changes state_ where it needs to, then
 * record() appends a Call stamped with the stage's frame and time. The state is copied into the
 * Call, so it must be changed before record() to show the result of the command.
 */
#include "ember/Audio.h"

#include <algorithm>
#include <utility>

#include "ember/FileUtils.h"
#include "ember/Log.h"
#include "ember/Stage.h"

namespace ember {

namespace {

// NaN counts as silence, so a broken fade can never leave a NaN volume behind.
float clampVolume(float volume) {
    if (!(volume > 0.0f)) return 0.0f;
    return std::min(volume, 1.0f);
}

}  // namespace

Audio* Audio::getInstance() {
    static Audio instance;
    return &instance;
}

void Audio::preloadBackgroundMusic(const std::string& file) {
    checkFile(file);
    record("preloadBackgroundMusic", file);
}

void Audio::playBackgroundMusic(const std::string& file, bool loop) {
    checkFile(file);
    state_.music = file;
    state_.playing = true;
    state_.looping = loop;
    state_.paused = false;
    record("playBackgroundMusic", file).loop = loop;
}

void Audio::stopBackgroundMusic() {
    finishMusic("stopBackgroundMusic");
}

void Audio::pauseBackgroundMusic() {
    // Only playing music can become paused, so pausing after a stop leaves the state alone, and a
    // later resume starts nothing. The call is recorded either way.
    if (state_.playing) {
        state_.playing = false;
        state_.paused = true;
    }
    record("pauseBackgroundMusic", state_.music);
}

void Audio::resumeBackgroundMusic() {
    if (state_.paused) {
        state_.playing = true;
        state_.paused = false;
    }
    record("resumeBackgroundMusic", state_.music);
}

void Audio::setBackgroundMusicVolume(float volume) {
    state_.musicVolume = clampVolume(volume);
    // The log keeps the requested value and the state the clamped one: 1.5 is logged as 1.5 but
    // stored as 1.0.
    record("setBackgroundMusicVolume").volume = volume;
}

void Audio::preloadEffect(const std::string& file) {
    checkFile(file);
    record("preloadEffect", file);
}

void Audio::setEffectsVolume(float volume) {
    state_.effectsVolume = clampVolume(volume);
    record("setEffectsVolume").volume = volume;
}

unsigned Audio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    checkFile(file);
    // The reference points into calls_, so the fields are filled in before anything else is
    // recorded.
    Call& call = record("playEffect", file);
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    call.effectId = nextEffectId_++;
    return call.effectId;
}

void Audio::endMusic() {
    finishMusic("endMusic");
}

void Audio::finishMusic(const char* command) {
    // The name is taken out before the state is cleared, so the log still says which track ended
    // while its state snapshot shows no music.
    const std::string track = std::exchange(state_.music, std::string());
    state_.playing = false;
    state_.looping = false;
    state_.paused = false;
    record(command, track);
}

void Audio::reset() {
    state_ = State();
    calls_.clear();
    reported_.clear();
    nextEffectId_ = 1;
    reportMissing_ = false;
}

Audio::Call& Audio::record(const char* command, const std::string& file) {
    Stage* stage = Stage::getInstance();
    Call call;
    call.command = command;
    call.file = file;
    call.frame = static_cast<std::uint64_t>(stage->getFrameCount());
    call.time = static_cast<double>(stage->getTime());
    call.state = state_;
    calls_.push_back(std::move(call));
    return calls_.back();
}

void Audio::checkFile(const std::string& file) {
    // Does nothing unless reporting is on; a missing file is then logged once until reset().
    if (!reportMissing_ || FileUtils::getInstance()->isFileExist(file)) return;
    if (std::find(reported_.begin(), reported_.end(), file) != reported_.end()) return;
    reported_.push_back(file);
    log("Audio: %s is not in the resource pack", file.c_str());
}

}  // namespace ember
