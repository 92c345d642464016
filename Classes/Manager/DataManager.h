#pragma once

#include "ember/Node.h"

/// The player's settings in the engine's key-value store: the first-run defaults and the music
/// and effects volumes in percent. The only user of the store.
class DataManager : public ember::Node {
public:
    /// Store keys.
    static constexpr const char* INITIAL_SETTING = "initialSetting";  // bool: defaults written
    static constexpr const char* BGM = "bgm";                         // int: music percent
    static constexpr const char* SE = "se";                           // int: effects percent
    static constexpr const char* BACKGROUND_AT = "backgroundAt";      // int: seconds since 1970
    static constexpr const char* RECOVERY_AT = "recoveryAt";          // int
    static constexpr const char* LINE = "line";                       // bool
    static constexpr const char* CURRENT_STAGE = "currentStage";      // named only

    /// The single manager, created on first use and never released.
    static DataManager* getInstance();
    /// A new manager; creating one runs initialSetting.
    static DataManager* create();
    /// Runs initialSetting.
    bool init() override;

    /// On a store without the flag: "se" 100, "bgm" 100 and the flag in one write, so that the
    /// flag is never stored without the volumes. With the flag: a volume that is missing or not a
    /// number is stored as 100, one outside 0-100 or with a fraction as the nearest whole percent
    /// in range, each with a log line, in one write.
    void initialSetting();
    /// Whether the first-run defaults were written.
    bool isInitialSetting() const;

    /// Volumes in percent; a missing key reads as 0.
    int getBgmVolume() const;
    int getSeVolume() const;
    void saveBgmVolume(int percent);
    void saveSeVolume(int percent);

    /// Stores the current time in whole seconds since 1970; getBackgroundAt reads it back.
    void saveBackgroundAt();
    int getBackgroundAt() const;
    /// Stores and reads the recovery time.
    void saveRecoveryAt(int value);
    int getRecoveryTime() const;
    /// Stores and reads the "line" flag.
    void saveLineAt();
    bool isShowLineAt() const;

private:
    DataManager() = default;
};
