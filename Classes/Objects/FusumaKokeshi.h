#pragma once

#include <vector>

#include "Objects/ObjectLayer.h"
#include "Objects/SlidingPanels.h"

namespace ember {
class ImageView;
class Node;
class Widget;
}  // namespace ember

/// The close-up of the doll panels on the right wall: five dolls whose colours are put in the
/// answer's order by swapping two at a time, the blue one missing until the doll item is placed
/// in its gap. Solved, the cabinet below opens on every tap and holds the cutter. Four sliding
/// panels (group 2) carry fan handles drawn from the fan-handle inputs: until those are solved
/// a tap on a panel opens its input, afterwards it slides the panel. "obj" opens the masks.
class FusumaKokeshi : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "FusumaKokeshi.csb";

    /// The doll colours; a doll's tag holds its colour.
    enum class ColorType { BLUE = 0, GREEN = 1, YELLOW = 2, PURPLE = 3, RED = 4 };

    /// Start colours of the five places, left to right.
    static const std::vector<ColorType> DEFAULT_COLOR_TYPES;
    /// The colours that solve the row, left to right.
    static const std::vector<ColorType> CORRECT_COLOR_TYPES;
    /// The colours the places hold now (memory only).
    static std::vector<ColorType> currentColorTypes;

    /// The doll pictures.
    static constexpr const char* BLUE = "fusumaKokeshi_blue.png";
    static constexpr const char* GREEN = "fusumaKokeshi_green.png";
    static constexpr const char* YELLOW = "fusumaKokeshi_yellow.png";
    static constexpr const char* PURPLE = "fusumaKokeshi_purple.png";
    static constexpr const char* RED = "fusumaKokeshi_red.png";

    /// The y position of a resting doll; a selected doll stands RAISE higher.
    static constexpr float REST_Y = 316;
    static constexpr float RAISE = 100;

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static FusumaKokeshi* create();
    /// Finds the cabinet, the panels and the dolls (the answer, untouchable, once solved).
    bool init() override;
    /// Frees the panels once the fan handles are solved, draws the handles and the cabinet.
    void loadLayer() override;
    /// The settle of the dolls; once accepted the cabinet opens 1.5 s later.
    void update(float dt) override;

    /// The picture of a doll colour.
    static const char* getFileName(ColorType colour);
    /// Opens the cabinet: its picture shown, the cutter until taken, the door sound.
    void open();
    using ObjectLayer::close;
    /// Shuts the cabinet and ends the shared input block.
    void close();

private:
    /// One doll: hidden while it is the missing blue one; a tap raises, lowers or swaps it.
    void setupBottle(ember::ImageView* doll);
    void tapDoll(ember::ImageView* doll);
    /// Each doll takes the other's picture and colour, both back at rest.
    void swap(ember::ImageView* selectedDoll, ember::ImageView* doll);
    /// One panel, numbered 0 to 3: placed from the panel group; a tap opens its fan-handle
    /// input until those are solved, then slides it.
    void setupDrawer(ember::Widget* panel, int number);
    /// Copies the dolls' colours into currentColorTypes.
    void save();
    /// The doll item placed: the sound, input blocked for 1 s, the item used up.
    void addBanana();
    /// Stores which panels are open (panel group 2).
    void setFlgs();
    /// The solved dolls: condition 2013, the dolls still, the cabinet opening after 1.5 s.
    void accept();
    /// Whether the colours are the answer, no doll raised, the doll placed and the row still
    /// locked. A raised doll keeps the back button free.
    bool isSolved() const;
    /// Hidden while it shows the blue doll before the doll item is placed.
    static void setDollOpacity(ember::Node* doll);

    ember::Widget* item = nullptr;
    ember::Widget* cabinet = nullptr;  // "open": the opened cabinet's picture and its tap target
    ember::Widget* obj = nullptr;
    std::vector<ember::ImageView*> dolls;  // in place order; nullptr for a doll the file lacks
    std::vector<ember::Node*> bars;        // each panel's fan handle, in panel order, or nullptr
    ember::ImageView* selected = nullptr;
    SlidingPanels panels{ProgressManager::FusumaType::KOKESHI};
};
