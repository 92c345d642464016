/*
 * Plays the activity's part without Java by logging calls and running a small rewarded-video state
 * machine. Showing a video moves it from loaded to playing, and finishVideo moves it from playing
 * to finished. The call overloads and ask go through record first, so questions appear in the log
 * in order with the calls.
 */
#include "App/StandInActivity.h"

#include <string_view>
#include <utility>

namespace {

void describeArgument(std::string& out, const StandInActivity::Argument& argument) {
    // The variant holds either a string or an int, so a null result here means the int is present.
    // Quotes keep the text "8" distinct from the number 8.
    if (const auto* text = std::get_if<std::string>(&argument)) {
        out += '"' + *text + '"';
    } else {
        out += std::to_string(std::get<int>(argument));
    }
}

}  // namespace

std::string StandInActivity::Call::describe() const {
    std::string out = method + signature;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        out += i == 0 ? " " : ", ";
        describeArgument(out, arguments[i]);
    }
    return out;
}

StandInActivity& StandInActivity::getInstance() {
    static StandInActivity activity;
    return activity;
}

void StandInActivity::reset() {
    calls.clear();
    videoLoaded = false;
    videoPlaying = false;
    videoFinished = false;
}

bool StandInActivity::finishVideo() {
    // A second call in a row returns false but leaves videoFinished true.
    if (!videoPlaying) return false;
    videoPlaying = false;
    videoFinished = true;
    return true;
}

void StandInActivity::call(const char* method, const char* signature) {
    record(method, signature, {});
    // The view compares characters; comparing the bare pointer with a literal would compare
    // addresses.
    if (std::string_view(method) != "showRewardedVideoAd") return;
    // Copy the loaded flag before clearing it, or no video would ever play. With one ready, the
    // first show gives playing true and loaded false; a second show without a new video gives
    // playing false.
    videoPlaying = videoLoaded;
    videoLoaded = false;
    videoFinished = false;
}

void StandInActivity::call(const char* method, const char* signature, const std::string& text) {
    record(method, signature, {text});
}

void StandInActivity::call(const char* method, const char* signature, int number) {
    record(method, signature, {number});
}

void StandInActivity::call(const char* method, const char* signature, const std::string& text, int first,
                           int second) {
    record(method, signature, {text, first, second});
}

bool StandInActivity::ask(const char* method, const char* signature) {
    record(method, signature, {});
    const std::string_view name(method);
    if (name == "isLoadedRewardedVideoAd") return videoLoaded;
    if (name == "isFinishRewardedVideoAd") return videoFinished;
    return false;
}

void StandInActivity::record(const char* method, const char* signature, std::vector<Argument> arguments) {
    calls.push_back({method, signature, std::move(arguments)});
}
