#pragma once

#include <array>
#include <vector>

#include "Game/MiniGameLayer.h"

namespace ember {
class ImageView;
class TextWidget;
class Widget;
}  // namespace ember

/// The drum-order memory game of the second cassette. The boy strikes a sequence on four drums
/// and the player strikes the same drums in the same order; stages of 3, 4 and 5 strikes, a wrong
/// sequence replays the stage with a new one. The third right stage wins the game (condition
/// 2004). The player strikes by tapping the drum buttons; the point hooks do nothing.
class SecondGameLayer : public MiniGameLayer {
public:
    static constexpr const char* LAYER_NAME = "SecondGameLayer.csb";
    static constexpr const char* TAKOYAKI_1 = "game2_takoyaki1.png";
    static constexpr const char* TAKOYAKI_2 = "game2_takoyaki2.png";
    /// The boy at rest and striking.
    static constexpr const char* PLAYER_1 = "game2_player.png";
    static constexpr const char* PLAYER_2 = "game2_player_2.png";
    /// The instruction lines; the game shows the _JP ones, and the _EN ones read the same.
    static constexpr const char* MESSAGE_MEMORIES_JP = "记住男孩敲响太鼓的顺序！";
    static constexpr const char* MESSAGE_MEMORIES_EN = "记住男孩敲响太鼓的顺序！";
    static constexpr const char* MESSAGE_STRIKE_JP = "按照刚才记住的顺序敲响对应的太鼓吧";
    static constexpr const char* MESSAGE_STRIKE_EN = "按照刚才记住的顺序敲响对应的太鼓吧";
    /// The English title picture and font of localize().
    static constexpr const char* TITLE_EN = "game2_title_en.png";
    static constexpr const char* FONT_EN = "Arial";
    /// Stages to win; a stage has level + 3 strikes.
    static constexpr int LAST_LEVEL = 3;

    /// A new game; the host adds it as its child. nullptr when the layer base fails.
    static SecondGameLayer* create();
    /// Builds the title screen with the boy drumming idly. A file missing one of the parts leaves
    /// the game inert.
    bool init() override;
    /// The per-frame update: the field's step.
    void update(float dt) override;

    /// One strike of a drum, by the idle boy, the demonstration or the player: the boy strikes
    /// it, its tag joins the player's sequence, and 0.5 s later the strike is counted and, at
    /// the stage's last strike of the player's turn, the sequence is judged. Nothing for a null
    /// drum or an inert game.
    void strikeDrum(ember::Widget* drum);
    /// Only sets the cleared flag.
    void collision();
    /// Nothing to animate: the title and the boy are animated from the start.
    void startAnimation();
    /// The English page texts, message font and title picture.
    void localize();

    /// Stages won so far, 0 to 3.
    int getLevel() const { return level; }
    /// Whether the player's strikes are being recorded and judged.
    bool isPlayerTurn() const { return playerTurn; }
    /// The drum indices of the current demonstration, in order.
    const std::vector<int>& getDemoSequence() const { return demoSequence; }
    /// The tags of the drums struck, in order; cleared 1.5 s after each demonstration.
    const std::vector<int>& getPlayerSequence() const { return playerSequence; }

private:
    /// Whether every part of the game was found in the scene file.
    bool hasParts() const;
    /// The two pictures swap every 0.5 s for ever.
    static void animateTakoyaki(ember::ImageView* takoyaki);
    /// The boy strikes a random drum every second until the tutorial ends.
    void drumIdly();
    /// The tap on "start": the title fades out and the first page and the frame fade in.
    void startGame();
    /// The white goes, the idle drumming stops and the first stage starts 0.5 s later.
    void finishTutorial() override;
    /// The demonstration of the stage: a strike every 1.5 s from 4.5 s, never one drum twice in
    /// a row, then the player's turn.
    void demoPlay();
    /// The flash between stages: 1 s later a 3-s blocker and the black flash, and 0.5 s into it
    /// setup() and setScore().
    void reset();
    /// The boy at his place with his body, the next demonstration unless it is the player's
    /// turn, the drums taking taps and the count at zero. Begins the shared input block that the
    /// demonstration ends.
    void setup();
    /// The score label shows the stage number, level + 1.
    void setScore();
    /// The field's step each frame; the drums stand still, so nothing moves.
    void moveField();
    /// The clear picture fades in and the game ends 9 s later.
    void clearAnimation();
    /// The i-th strike of the demonstration on a fresh random drum.
    void demoStrike(int index);
    /// The player's turn: reset, the strike message 1.5 s later, input free 3 s later.
    void startPlayerTurn();
    /// The strike counted; judged when it ends the player's stage.
    void judge();
    /// The message shows the text for 2 s.
    void showMessage(const char* text);
    /// A fresh random drum index, 0 to 3.
    static int randomDrum();

    int level = 0;
    int strikes = 0;
    bool playerTurn = false;
    ember::ImageView* title = nullptr;
    ember::Widget* clear = nullptr;
    ember::ImageView* score = nullptr;
    ember::TextWidget* scoreLabel = nullptr;
    ember::ImageView* boy = nullptr;
    ember::ImageView* start = nullptr;
    std::array<ember::ImageView*, 2> takoyaki{};
    ember::TextWidget* message = nullptr;
    std::array<ember::Widget*, 4> drums{};
    std::vector<int> playerSequence;
    std::vector<int> demoSequence;
};
