#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ember {

/// The audio facade. Nothing is decoded or played: every command updates a small state and is
/// recorded with the frame and time of the stage clock, so tests can read what was heard and when.
/// Volumes are clamped to [0, 1]. Tracks have no length, so a non-looping track plays until it is
/// stopped or a test calls endMusic(). A paused track does not count as playing.
class Audio {
public:
    /// The state after a command.
    struct State {
        std::string music;  // the current track as given, "" when none
        bool playing = false;
        bool looping = false;
        bool paused = false;
        float musicVolume = 1.0f;
        float effectsVolume = 1.0f;
    };

    /// One recorded command. Queries are not recorded.
    struct Call {
        std::string command;  // the member function's name, e.g. "playBackgroundMusic"
        std::string file;     // as given; "" for commands without a file
        bool loop = false;
        float volume = 0;  // the requested volume of a volume setter, before clamping
        float pitch = 1, pan = 0, gain = 1;
        unsigned effectId = 0;  // the id that playEffect returned
        std::uint64_t frame = 0;
        double time = 0;
        State state;
    };

    static Audio* getInstance();

    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    void preloadBackgroundMusic(const std::string& file);
    /// Starts the track from the beginning, replacing any current one.
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const { return state_.playing; }
    float getBackgroundMusicVolume() const { return state_.musicVolume; }
    void setBackgroundMusicVolume(float volume);

    void preloadEffect(const std::string& file);
    float getEffectsVolume() const { return state_.effectsVolume; }
    void setEffectsVolume(float volume);
    /// Returns the new effect's id (1, 2, ...); effects are instantaneous in the record.
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);

    /// Test hooks.
    const State& getState() const { return state_; }
    const std::vector<Call>& getCalls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    /// The current track reaches its end, as if stopped (recorded as "endMusic").
    void endMusic();
    /// When on, a file that the search paths cannot find is logged once per name.
    void setReportMissingFiles(bool on) { reportMissing_ = on; }
    /// Initial state, no records, no reported names, reporting off.
    void reset();

private:
    Audio() = default;
    Call& record(const char* command, const std::string& file = {});
    void finishMusic(const char* command);
    void checkFile(const std::string& file);

    State state_;
    std::vector<Call> calls_;
    std::vector<std::string> reported_;
    unsigned nextEffectId_ = 1;
    bool reportMissing_ = false;
};

}  // namespace ember
