#pragma once

#include <string>
#include <variant>
#include <vector>

#include "App/ActivityBridge.h"

/// The Java activity's stand-in where no Java VM runs (the console player, the tests): it records
/// every call and answers the rewarded-video questions as it is told. Other questions answer false.
///
/// The rewarded video: setVideoLoaded(true) makes a video ready; "showRewardedVideoAd" plays the
/// ready one (it is then no longer ready); finishVideo() ends the playing one, after which
/// "isFinishRewardedVideoAd" answers true until the next video starts.
class StandInActivity : public ActivityBridge {
public:
    using Argument = std::variant<std::string, int>;

    /// One call as the activity would have received it.
    struct Call {
        std::string method;
        std::string signature;
        std::vector<Argument> arguments;

        bool operator==(const Call&) const = default;
        /// e.g. `push(Ljava/lang/String;II)V "text", 8, 1`
        std::string describe() const;
    };

    /// The one stand-in; NativeLauncher calls it while no Java VM is captured.
    static StandInActivity& getInstance();

    /// Every call and question since the last clearCalls() or reset(), oldest first.
    const std::vector<Call>& getCalls() const { return calls; }
    void clearCalls() { calls.clear(); }
    /// Forgets the calls and the video: nothing ready, playing or finished.
    void reset();

    /// "video ready" (true) and "video none" (false).
    void setVideoLoaded(bool loaded) { videoLoaded = loaded; }
    /// "video finish": ends the playing video; false (and no change) when none plays.
    bool finishVideo();
    bool isVideoLoaded() const { return videoLoaded; }
    bool isVideoPlaying() const { return videoPlaying; }
    bool isVideoFinished() const { return videoFinished; }

    void call(const char* method, const char* signature) override;
    void call(const char* method, const char* signature, const std::string& text) override;
    void call(const char* method, const char* signature, int number) override;
    void call(const char* method, const char* signature, const std::string& text, int first,
              int second) override;
    bool ask(const char* method, const char* signature) override;

private:
    void record(const char* method, const char* signature, std::vector<Argument> arguments);

    std::vector<Call> calls;
    bool videoLoaded = false;
    bool videoPlaying = false;
    bool videoFinished = false;
};
