#pragma once

#include <string_view>

// Node names by which the close-ups find the parts of their scene files. Each text is its constant's
// name in lower camel case, a trailing underscore kept (the stem of numbered names such as
// "action_1"); RED_MAX, ERASER_INC, ERASER_PRINT and MOKEY are spelled differently.
// Every entry: X(constant, text), in declaration order.
#define SUMIRO_OBJECT_NAMES(X)         \
    X(FRONT, "front")                  \
    X(RIGHT, "right")                  \
    X(BACK, "back")                    \
    X(LEFT, "left")                    \
    X(ACTION_, "action_")              \
    X(TITLE, "title")                  \
    X(FIELD, "field")                  \
    X(FIELD_, "field_")                \
    X(GAMEOVER, "gameover")            \
    X(CLEAR, "clear")                  \
    X(BLACK, "black")                  \
    X(DUMMY, "dummy")                  \
    X(GIRL, "girl")                    \
    X(ME, "me")                        \
    X(ENEMY_, "enemy_")                \
    X(TUTORIAL_, "tutorial_")          \
    X(START, "start")                  \
    X(LABEL, "label")                  \
    X(HEART, "heart")                  \
    X(RETRY, "retry")                  \
    X(COIN, "coin")                    \
    X(WALL, "wall")                    \
    X(FLOOR, "floor")                  \
    X(BALL, "ball")                    \
    X(KEEPER, "keeper")                \
    X(MESSAGE, "message")              \
    X(GOAL, "goal")                    \
    X(SCORE, "score")                  \
    X(TEACHER, "teacher")              \
    X(FUKIDASHI, "fukidashi")          \
    X(ANGRY, "angry")                  \
    X(FACE, "face")                    \
    X(GOOD, "good")                    \
    X(DIRT, "dirt")                    \
    X(STOVE, "stove")                  \
    X(DESK, "desk")                    \
    X(LEFT_SIDE, "leftSide")           \
    X(BLACK_BOARD, "blackBoard")       \
    X(DOOR, "door")                    \
    X(METRONOME, "metronome")          \
    X(WHITE_BOARD, "whiteBoard")       \
    X(LOCKER, "locker")                \
    X(AQUARIUM, "aquarium")            \
    X(TRASH, "trash")                  \
    X(GAME, "game")                    \
    X(PRINT, "print")                  \
    X(MEMO, "memo")                    \
    X(INC, "inc")                      \
    X(AMIDA, "amida")                  \
    X(OPEN, "open")                    \
    X(CHALK, "chalk")                  \
    X(DECORATION, "decoration")        \
    X(STR_, "str_")                    \
    X(CAP, "cap")                      \
    X(BTN, "btn")                      \
    X(CHEESE, "cheese")                \
    X(LUNCH_BOX, "lunchBox")           \
    X(TV_SHELF, "tvShelf")             \
    X(CLOCK, "clock")                  \
    X(CASSETTE, "cassette")            \
    X(WINDOW, "window")                \
    X(SHORT, "short")                  \
    X(LONG, "long")                    \
    X(RIGHT_SIDE, "rightSide")         \
    X(CLOSE, "close")                  \
    X(CHAIR, "chair")                  \
    X(NEEDLE, "needle")                \
    X(ITEM, "item")                    \
    X(DOWN, "down")                    \
    X(ERASER, "eraser")                \
    X(MOUSE_NEST, "mouseNest")         \
    X(SPEAKER, "speaker")              \
    X(INPUT, "input")                  \
    X(BRUSH, "brush")                  \
    X(KERESONE, "keresone")            \
    X(SEATING_CHART, "seatingChart")   \
    X(MAGNET, "magnet")                \
    X(SHELF, "shelf")                  \
    X(PAPER, "paper")                  \
    X(TIME_TABLE, "timeTable")         \
    X(BUTTON, "button")                \
    X(BANANA, "banana")                \
    X(LOOKUP, "lookup")                \
    X(RED_MAX, "red_max")              \
    X(PUSH_PONG, "pushPong")           \
    X(SORT, "sort")                    \
    X(CLEANER, "cleaner")              \
    X(REMOTE, "remote")                \
    X(FIRE, "fire")                    \
    X(MOUSE_ERASER, "mouseEraser")     \
    X(MOUSE_CHEESE, "mouseCheese")     \
    X(ERASER_INC, "eraser_inc")        \
    X(ERASER_PRINT, "eraser_print")    \
    X(STAMP, "stamp")                  \
    X(IMAGE, "image")                  \
    X(UFO, "ufo")                      \
    X(BEAM, "beam")                    \
    X(ODOROKI, "odoroki")              \
    X(GROUND, "ground")                \
    X(GAUGE, "gauge")                  \
    X(CLOUD, "cloud")                  \
    X(SHURIKEN, "shuriken")            \
    X(BLOCK, "block")                  \
    X(OBJ, "obj")                      \
    X(TRAP, "trap")                    \
    X(SWEAT, "sweat")                  \
    X(BONUS, "bonus")                  \
    X(HANGING_SCROLL, "hangingScroll") \
    X(BRIDGE, "bridge")                \
    X(HOLDING_SCREEN, "holdingScreen") \
    X(DANGO, "dango")                  \
    X(KAMIDANA, "kamidana")            \
    X(SLIDING_DOOR, "slidingDoor")     \
    X(SAFE_BOX, "safeBox")             \
    X(SHOGI, "shogi")                  \
    X(IRORI, "irori")                  \
    X(BAMBOO, "bamboo")                \
    X(KATANA, "katana")                \
    X(TV, "tv")                        \
    X(YUNOMI, "yunomi")                \
    X(PARTICLE, "particle")            \
    X(BOOK, "book")                    \
    X(TSURU_, "tsuru_")                \
    X(MATCH, "match")                  \
    X(TOUCH, "touch")                  \
    X(TOUCH_, "touch_")                \
    X(SHISHIODOSHI, "shishiodoshi")    \
    X(KETTLE, "kettle")                \
    X(DOG, "dog")                      \
    X(STEAM, "steam")                  \
    X(SHINE, "shine")                  \
    X(LIQUOR, "liquor")                \
    X(PIPE, "pipe")                    \
    X(MOKEY, "monkey")                 \
    X(LEVER, "lever")                  \
    X(OK, "ok")                        \
    X(HAMMER, "hammer")                \
    X(ICON, "icon")                    \
    X(DISPLAY, "display")              \
    X(CHERRY_BLOSSOM, "cherryBlossom") \
    X(DARUMA, "daruma")                \
    X(WHITE, "white")                  \
    X(GOD, "god")                      \
    X(CAT, "cat")                      \
    X(CHICKEN, "chicken")              \
    X(MUSIC, "music")                  \
    X(FRUIT, "fruit")                  \
    X(ANIMAL, "animal")                \
    X(NAMIDA, "namida")                \
    X(FRAME, "frame")                  \
    X(HAMMOCK, "hammock")              \
    X(DEER, "deer")                    \
    X(FIREWOOD, "firewood")            \
    X(TREE, "tree")                    \
    X(FIREPLACE, "fireplace")          \
    X(CORN, "corn")                    \
    X(LOG, "log")                      \
    X(LOG_SHELF, "logShelf")           \
    X(ENTRANCE, "entrance")            \
    X(POND, "pond")                    \
    X(SOFA, "sofa")                    \
    X(CANDLE, "candle")                \
    X(HANDRAIL, "handrail")            \
    X(RED, "red")                      \
    X(BLUE, "blue")                    \
    X(YELLOW, "yellow")                \
    X(EGG, "egg")                      \
    X(MUSHROOM, "mushroom")            \
    X(LADDER, "ladder")                \
    X(ACORN, "acorn")                  \
    X(SCISSORS, "scissors")            \
    X(BOX, "box")                      \
    X(DRIVER, "driver")                \
    X(AX, "ax")                        \
    X(TOP, "top")                      \
    X(BOTTOM, "bottom")                \
    X(FISH, "fish")                    \
    X(CHICK, "chick")                  \
    X(MARK, "mark")                    \
    X(CAKE, "cake")                    \
    X(RABBIT, "rabbit")                \
    X(TABLE, "table")                  \
    X(CARROT, "carrot")                \
    X(BREAK, "break")                  \
    X(BOTTLE, "bottle")                \
    X(CUP, "cup")                      \
    X(TRUMP, "trump")                  \
    X(KEY, "key")                      \
    X(SWORD, "sword")                  \
    X(DRAWER, "drawer")                \
    X(BOARD, "board")                  \
    X(HAT, "hat")                      \
    X(MOUSE, "mouse")                  \
    X(TEA_CUP, "teaCup")               \
    X(TEAPOT, "teapot")                \
    X(GREEN, "green")                  \
    X(LID, "lid")                      \
    X(EMPTY, "empty")                  \
    X(SUN, "sun")                      \
    X(SHARK, "shark")                  \
    X(BOAT, "boat")                    \
    X(GULL, "gull")                    \
    X(PASSWORD, "password")            \
    X(RING, "ring")                    \
    X(BAR, "bar")                      \
    X(ARROW, "arrow")                  \
    X(MAX, "max")                      \
    X(SKY, "sky")                      \
    X(OCEAN, "ocean")                  \
    X(ALART, "alart")                  \
    X(SHELL, "shell")                  \
    X(FLOATING_RINGS, "floatingRings") \
    X(WATERMELON, "watermelon")        \
    X(COCONUT, "coconut")              \
    X(CLOSET, "closet")                \
    X(RANGE, "range")                  \
    X(SAND, "sand")                    \
    X(CANNON, "cannon")                \
    X(FUSE, "fuse")                    \
    X(POOL, "pool")                    \
    X(PAINT, "paint")                  \
    X(MAGURO, "maguro")                \
    X(HANDLE, "handle")                \
    X(PC, "pc")                        \
    X(UKULELE, "ukulele")              \
    X(WATER, "water")                  \
    X(PHONE, "phone")                  \
    X(SCREW, "screw")                  \
    X(STAR, "star")                    \
    X(BANDAID, "bandaid")              \
    X(ARM, "arm")                      \
    X(DRUM, "drum")                    \
    X(CALENDER, "calender")            \
    X(FUSUMA, "fusuma")                \
    X(KOKESHI, "kokeshi")              \
    X(ALTAR, "altar")                  \
    X(FAN, "fan")                      \
    X(CAR, "car")                      \
    X(HOBBY, "hobby")                  \
    X(PEN, "pen")                      \
    X(TISSUE, "tissue")                \
    X(CONCENT, "concent")              \
    X(MISER, "miser")                  \
    X(KNIFE, "knife")

namespace ObjectConstants::ObjectName {

#define SUMIRO_OBJECT_NAME_CONSTANT(constant, text) inline constexpr char constant[] = text;
SUMIRO_OBJECT_NAMES(SUMIRO_OBJECT_NAME_CONSTANT)
#undef SUMIRO_OBJECT_NAME_CONSTANT

// One node name with the name of its constant.
struct Entry {
    std::string_view constant;
    std::string_view text;
};

// Every node name in declaration order, for checking scene files against them.
#define SUMIRO_OBJECT_NAME_ENTRY(constant, text) Entry{#constant, constant},
inline constexpr Entry ALL[] = {SUMIRO_OBJECT_NAMES(SUMIRO_OBJECT_NAME_ENTRY)};
#undef SUMIRO_OBJECT_NAME_ENTRY

}  // namespace ObjectConstants::ObjectName

#undef SUMIRO_OBJECT_NAMES
