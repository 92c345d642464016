#pragma once

#include "ember/Node.h"

// Music tracks: X(constant, file). Modifiable arrays, since the music calls take a char*.
// BGM_GINGER, BGM_MAGURO and GULL are never played.
#define SUMIRO_MUSIC_FILES(X)            \
    X(BGM_GAME, "bgm_game.mp3")          \
    X(BGM_GINGER, "bgm_ginger.mp3")      \
    X(BGM_TITLE, "bgm_title.mp3")        \
    X(BGM_MAGURO, "bgm_maguro.mp3")      \
    X(BGM_STAGE_CLEAR, "stageclear.mp3") \
    X(CLAP, "clap.m4a")                  \
    X(GULL, "gull.mp3")                  \
    X(BGM_MINI_GAME_1, "bgm_game1.mp3")  \
    X(BGM_MINI_GAME_2, "bgm_game2.mp3")

// Effects: X(constant, file). From FAN on nothing plays them; the package holds only the files
// they share with played names.
#define SUMIRO_EFFECT_FILES(X)                        \
    X(TISSUE, "tissue-take1.mp3")                     \
    X(CUTTER, "cutting_a_paper.mp3")                  \
    X(SIREN, "siren.mp3")                             \
    X(FURIN, "furin.mp3")                             \
    X(CLAP2, "clap2.mp3")                             \
    X(RAMEN, "ramen.mp3")                             \
    X(TAIKO, "drum-japanese1.mp3")                    \
    X(JUMP, "jump.mp3")                               \
    X(DHUKUSHI, "dhukushi.mp3")                       \
    X(SCISSORS, "scissors.mp3")                       \
    X(BTN_CUTE, "blink1.mp3")                         \
    X(CUT, "cut.mp3")                                 \
    X(TRASH, "paper-round1.mp3")                      \
    X(TITLE_BTN, "title_btn.mp3")                     \
    X(SHINE, "eye-shine1.mp3")                        \
    X(PAPER, "paper-take2.mp3")                       \
    X(CLOCK, "clock.m4a")                             \
    X(LOCKER, "locker.mp3")                           \
    X(DOG_2, "dog_2.mp3")                             \
    X(INCORRECT, "incorrect.mp3")                     \
    X(COLLISION, "collision.mp3")                     \
    X(CAT, "cat7.mp3")                                \
    X(HAMMER, "hammer.m4a")                           \
    X(GAME_PUSH, "decision3.mp3")                     \
    X(BREAK_GLASS, "glass-break4.mp3")                \
    X(KNOCK, "knock.m4a")                             \
    X(DRAWER_OPEN, "drawer-open1.m4a")                \
    X(ITEM_GET, "itemGet.mp3")                        \
    X(SCWREW, "screw.m4a")                            \
    X(CORRECT, "correct.mp3")                         \
    X(GREATE, "greate.mp3")                           \
    X(VANITY_BTN, "vanity_btn.mp3")                   \
    X(YES_BTN, "yes.mp3")                             \
    X(NO_BTN, "no.mp3")                               \
    X(SWITCHNG, "switching.mp3")                      \
    X(DOOR_OPEN_LIGHT, "door_open_light.mp3")         \
    X(DOOR_CLOSE_LIGHT, "door_close_light.m4a")       \
    X(FAN, "fan.mp3")                                 \
    X(DIVE, "dive.mp3")                               \
    X(CLEAN, "clean.mp3")                             \
    X(BOMB, "bomb.mp3")                               \
    X(FUSE, "fuse.mp3")                               \
    X(CLOSE_RANGE, "close_range.mp3")                 \
    X(OPEN_RANGE, "open_range.mp3")                   \
    X(EARTHQUAKE, "earthquake.mp3")                   \
    X(CLOCK_BELL, "clock_bell.mp3")                   \
    X(CLOSE_BOOK, "close_book.mp3")                   \
    X(POWER_DOWN, "power_down.mp3")                   \
    X(BELL, "bell.mp3")                               \
    X(CORK, "cork.mp3")                               \
    X(CHICKEN, "chicken.mp3")                         \
    X(CHICK, "chick.mp3")                             \
    X(MONKEY_ANGRY, "monkey_angry.mp3")               \
    X(MONKEY_HAPPY, "monkey_happy.mp3")               \
    X(TEA_SHORT, "tea_short.mp3")                     \
    X(SHOT, "shot.mp3")                               \
    X(TEA, "tea.mp3")                                 \
    X(THROW, "throw.mp3")                             \
    X(CHALK, "chalk.mp3")                             \
    X(F1, "f1.mp3")                                   \
    X(STUDIUM_PEOPLE_GOAL, "studium_people_goal.mp3") \
    X(POT, "pot.mp3")                                 \
    X(MIX, "mix.mp3")                                 \
    X(CAR, "car.mp3")                                 \
    X(RANGE, "range.mp3")                             \
    X(DOG, "dog_2.mp3")                               \
    X(OWL, "owl.mp3")                                 \
    X(BIRD, "bird.mp3")                               \
    X(BOAT, "boat.mp3")                               \
    X(MAGURO, "maguro.mp3")                           \
    X(BIRD_CASE_OPEN, "bird_case_open.mp3")           \
    X(WATER_BATHTAB, "water_bathtab.mp3")             \
    X(FISHING_FINISH, "fishing_finish.mp3")           \
    X(WATER_DROP, "water_drop.mp3")                   \
    X(DECORATION, "decoration.mp3")                   \
    X(BELL_SHORT, "bell_short.mp3")                   \
    X(BELL_LONG, "bell_long.mp3")                     \
    X(FIREWORKS, "fireworks.mp3")                     \
    X(INSERT_COIN, "insert_coin.mp3")                 \
    X(STAGE_CLEAR, "stageclear.mp3")                  \
    X(TOUCH, "touch.mp3")                             \
    X(CLICK, "click.mp3")                             \
    X(DOOR_CLOSE, "door_close.mp3")                   \
    X(DOOR_OPEN, "door_open.mp3")                     \
    X(ITEM_GET2, "item_get2.mp3")                     \
    X(PASSWORD_INPUT, "password_input.mp3")           \
    X(PEN_KNOCK, "pen_knock.mp3")                     \
    X(POURING_WATER, "water.m4a")                     \
    X(REFRIGERATOR_OPEN, "refrigerator_open.mp3")     \
    X(WASHING_SPACE, "water.m4a")                     \
    X(BTN_PUSH, "btn_push.mp3")                       \
    X(PC_DOWNLOAD, "pc_download.mp3")                 \
    X(TVBOARD_OPEN, "tvboard_open.mp3")               \
    X(WATER_CLOSE, "water_close.mp3")                 \
    X(COOKING, "cooking.mp3")                         \
    X(DIAL, "dial.mp3")                               \
    X(FANFARE, "fanfare.mp3")                         \
    X(TITLE_BGM, "title_bgm.mp3")                     \
    X(TOILET, "toilet.mp3")                           \
    X(WASHING_MACHINE, "washing_machine.mp3")         \
    X(WASHING_MACHINE_BTN, "washing_machine_btn.mp3") \
    X(CUSHION, "cushion.mp3")                         \
    X(REMOCOM_ON, "remocom_on.mp3")                   \
    X(USB_OPEN, "usb_open.mp3")                       \
    X(DIVING, "diving.mp3")                           \
    X(NIGHT, "night.mp3")                             \
    X(KEY_FALL, "key_fall.mp3")                       \
    X(FALL, "fall.mp3")                               \
    X(TRUMP, "trump.mp3")                             \
    X(DOOR_OPEN_OLD, "door_open_old.mp3")             \
    X(LOW_C, "piano_low_c.mp3")                       \
    X(D, "piano_d.mp3")                               \
    X(E, "piano_e.mp3")                               \
    X(F, "piano_f.mp3")                               \
    X(G, "piano_g.mp3")                               \
    X(A, "piano_a.mp3")                               \
    X(B, "piano_b.mp3")                               \
    X(HIGH_C, "piano_high_c.mp3")

/// The game's music and effects player: one music track at a time with a stepped fade-out, and
/// one-shot effects, every volume scaled by the player's settings. Delayed work runs on the
/// current scene layer and is dropped with it.
class SoundManager : public ember::Node {
public:
    /// Music volume factors that the callers pass with their track.
    static constexpr float BGM_TITLE_VOLUME = 0.5f;
    static constexpr float BGM_GAME_VOLUME = 0.3f;
    static constexpr float BGM_CLEAR_VOLUME = 1.0f;
    static constexpr float BGM_MINI_GAME_1_VOLUME = 0.2f;
    static constexpr float BGM_MINI_GAME_2_VOLUME = 0.4f;
    static constexpr float BGM_MINI_GAME_VOLUME = 0.35f;

    /// The single player, created on first use and never released.
    static SoundManager* getInstance();
    /// A new player; creating one preloads the three main tracks.
    static SoundManager* create();
    /// Preloads the title, game and stage-clear tracks.
    bool init() override;

    /// Keeps the factor and, unless music is playing, starts the track at the factor times the
    /// music percent; it loops unless it is the stage-clear track.
    void play(char* file, float volume);
    /// Fades the music out in ten steps over 0.9 of the duration (1 s without one) and stops it.
    void stopMusic();
    void stopMusic(float seconds);
    /// Fades the current track out, keeps the factor and starts the new track a second later.
    void changeBackGroundMusic(char* file, float volume);
    /// Sets the effects volume to the factor times the effects percent and plays the effect once.
    void soundEffect(const char* file, float volume);
    /// The same after a delay.
    void soundEffect(const char* file, float volume, float delay);
    /// Resumes paused music.
    void resumptionMusci();
    /// Pauses the music.
    void pauseMusic();
    /// The factor given with the current track.
    float getDefaultBgmVolume() const { return defaultBgmVolume; }

    // Sound file names, found through the resource search paths.
    struct fileName {
#define SUMIRO_MUSIC_FILE(constant, file) static inline char constant[] = file;
#define SUMIRO_EFFECT_FILE(constant, file) static constexpr const char* constant = file;
        SUMIRO_MUSIC_FILES(SUMIRO_MUSIC_FILE)
        SUMIRO_EFFECT_FILES(SUMIRO_EFFECT_FILE)
#undef SUMIRO_MUSIC_FILE
#undef SUMIRO_EFFECT_FILE

        // One sound file with the name of its constant.
        struct Entry {
            const char* constant;
            const char* file;
        };

        // Every sound file in declaration order, music first.
#define SUMIRO_SOUND_ENTRY(constant, file) Entry{#constant, constant},
        static constexpr Entry ALL[] = {SUMIRO_MUSIC_FILES(SUMIRO_SOUND_ENTRY)
                                            SUMIRO_EFFECT_FILES(SUMIRO_SOUND_ENTRY)};
#undef SUMIRO_SOUND_ENTRY
    };

private:
    SoundManager() = default;

    float defaultBgmVolume = 0;
};

#undef SUMIRO_MUSIC_FILES
#undef SUMIRO_EFFECT_FILES
