#pragma once

#include <string>

/// What the Java activity may ask of the game. The exported JNI functions forward here; the
/// console player calls the same operations without a Java VM.
class ActivityEntry {
public:
    ActivityEntry() = delete;

    /// A rewarded video has earned its reward: the current hint is unlocked, shown and saved.
    static void provideIncentive();
    /// No video could be shown: the one-button popup "暂无广告。" with the warning icon.
    static void showFrameLayer();
    /// Whether the engine reports the device language as Japanese.
    static bool isJapan();
    /// Writes the text to the log as it is (never read as a format).
    static void executeCpp(const std::string& text);
};
