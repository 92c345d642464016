#pragma once

#include <array>
#include <utility>
#include <vector>

#include "Game/MiniGameLayer.h"

namespace ember {
class ImageView;
class Widget;
}  // namespace ember

/// The noodle-catching game of the first cassette. Noodles and fish drift past the boy from the
/// right over two scrolling strips; a tap makes him scoop, and what lies in the catch zone is
/// caught: a noodle is eaten and fills the gauge, a fish is thrown away. A full gauge wins the
/// game (condition 2003). Everything moves by fixed points per frame.
class FirstGameLayer : public MiniGameLayer {
public:
    static constexpr const char* LAYER_NAME = "FirstGameLayer.csb";
    /// The strips' speeds in points per frame; one entry per strip.
    static constexpr std::array<float, 2> SCROLL_SPEED{0.3f, 4.0f};
    /// The pictures of a new object; the first is the noodle, by which a noodle is recognised.
    /// The seventh is never drawn.
    static constexpr std::array<const char*, 7> OBJECT_NAMES{
        "game1_soumen.png", "game_fish_2.png", "game_fish_3.png", "game1_soumen.png",
        "game_fish_4.png",  "game_fish_5.png", "game1_soumen.png"};
    /// The English title picture of localize().
    static constexpr const char* TITLE_EN = "game1_title_en.png";

    /// A new game; the host adds it as its child. nullptr when the layer base fails.
    static FirstGameLayer* create();
    /// Builds the title screen; the objects and strips move from now on. A file missing one of
    /// the parts leaves the game inert.
    bool init() override;
    /// The per-frame movement.
    void update(float dt) override;
    /// A tap while playing: a scoop when both objects are fully shown, then a 0.1-s blocker.
    void touch(ember::Vec2 point) override;

    /// The star at the boy, the movement stopped and the game cleared (without the win).
    void collision();
    /// The English page texts and title picture.
    void localize();

private:
    using Strip = std::pair<ember::ImageView*, ember::ImageView*>;

    /// Whether every part of the game was found in the scene file.
    bool hasParts() const;
    /// The tap on "start": the title fades out and the tutorial begins 0.6 s later.
    void startGame();
    /// The title hidden, the update scheduled again, the first page and the frame fading in.
    void startAnimation();
    /// Schedules the per-frame update again (it keeps its place when already running).
    void setup();
    /// Playing from 1.2 s on, after the white has gone and a black flash.
    void finishTutorial() override;
    /// The boy gets his body, which touches nothing.
    void addPlayerBody();
    /// Objects, then respawns, then strips.
    void moveField();
    /// A new object far right: a random picture (a noodle with probability 2/6) and x.
    void createObject(ember::ImageView* object);
    /// Moves both images of the strip left; the one gone off the left goes behind the other.
    void scrollStrip(Strip& strip, float speed);
    /// Arm 2 for 0.1 s, then the catch.
    void scoopUp();
    /// The object in the catch zone, a noodle preferred, starts being eaten.
    void catchObject();
    /// The object at the boy's mouth; 1.5 s later a noodle is eaten or a fish thrown away.
    void eatSomen(ember::ImageView* object);
    /// A noodle: the sound, the speed and the gauge; the clear when the gauge is full.
    void swallow(ember::ImageView* noodle);
    /// A fish: the sound and its flight.
    void throwAway(ember::ImageView* fish);
    /// The clear picture fades in and the game ends.
    void clearAnimation();
    static bool isNoodle(const ember::ImageView* object);
    /// The gauge's step for one noodle: the cover's vertical scale minus `step`, worked in double
    /// precision on the stored float and stored as a float again.
    static float lowerGauge(float scale, double step);

    int speedBonus = 0;
    bool playing = false;
    bool afterEnding = false;
    ember::ImageView* title = nullptr;
    ember::Widget* clear = nullptr;
    ember::Widget* start = nullptr;
    ember::ImageView* player = nullptr;
    std::array<ember::ImageView*, 2> objects{};
    std::array<ember::ImageView*, 3> arms{};
    ember::ImageView* gauge = nullptr;
    ember::Widget* gaugeCover = nullptr;
    ember::ImageView* face = nullptr;
    std::vector<Strip> strips;
};
