#pragma once

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "Manager/ProgressManager.h"
#include "Objects/FanBlades.h"
#include "Objects/FusumaKokeshi.h"
#include "Objects/ObjectLayer.h"

namespace ember {
class ImageView;
}

/// The room: the bottom of the game scene's layer stack, four walls wide, with the walls
/// "front", "right", "back" and "left" as its views (the front one shown first). Every wall
/// mirrors the game state and opens the close-ups of its objects as children of the room. The
/// front wall's chimes flash the chime lock's answer every 6 s for as long as the room exists;
/// the back wall's fan turns while the power is on, until the next tap on a room object.
class HomeLayer : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "HomeLayer.csb";
    /// Doll pictures of the right wall: the plain doll, then one for each colour.
    static constexpr const char* CLEAR = "view2_kokeshi_clear.png";
    static constexpr const char* BLUE = "view2_kokeshi_blue.png";
    static constexpr const char* GREEN = "view2_kokeshi_green.png";
    static constexpr const char* YELLOW = "view2_kokeshi_yellow.png";
    static constexpr const char* PURPLE = "view2_kokeshi_purple.png";
    static constexpr const char* RED = "view2_kokeshi_red.png";
    /// The fan's frames, in turning order; the room shows the same ones with the key and without.
    static constexpr FanBlades::Frames FILENAME{"view4_fan1.jpg", "view4_fan2.jpg", "view4_fan3.jpg"};

    /// The walls, in view order.
    enum Wall { FRONT_WALL, RIGHT_WALL, BACK_WALL, LEFT_WALL, WALL_COUNT };

    /// A new room; nullptr when the layer base fails.
    static HomeLayer* create();
    /// Loads the walls, binds their taps, draws them and starts the chime replay. There is no
    /// fade: the room is there at once. A missing file, wall or part is logged and left out.
    bool init() override;
    /// Redraws every wall from the items, conditions, panel values and puzzle entries, and
    /// starts the fan while the power is on.
    void loadLayer() override;

    /// Find the parts of one wall and bind its taps.
    void setupFrontObjects();
    void setupRightObjects();
    void setupBackObjects();
    void setupLeftObjects();
    /// The room's tap: the callback runs when a touch on the widget ends, but not while
    /// GameManager::isTouch is raised; after it the fan stops.
    void setWidgetEvent(ember::Widget* widget, std::function<void()> callback);
    /// Loads the eight sliding-panel pictures from their groups' values.
    void loadFusuma();
    /// One run of the chime replay: the chimes flash in the answer's order, a second apart.
    void furin();
    /// Starts the fan: the next frame every 0.03 s, until a room tap stops it.
    void fan();
    /// The doll picture of a colour; blue only once the doll has been put into its gap.
    static const char* getFileName(FusumaKokeshi::ColorType colour);

private:
    /// A part of a wall that one rule of the game state shows or hides.
    struct ShownPart {
        Wall wall;
        const char* name;
        bool (*shown)();
    };
    /// The room's shown-or-hidden parts with their rules.
    static const std::vector<ShownPart>& shownParts();

    /// Takes the root's walls as the views; the first one found is the one shown.
    void takeWalls(ember::Node* root);
    /// Finds the wall's shown-or-hidden parts and panel pictures, and binds its openers.
    void setupWall(Wall wall);
    /// The slots of the shelf with their pieces, bottom to top.
    void setupShelf();
    /// Each slot shows its count of pieces: the answer once solved, all after the clear.
    void loadShelf();
    /// Each doll shows its place's colour: the answer once solved.
    void loadDolls();

    std::array<ember::Widget*, WALL_COUNT> walls{};
    std::vector<std::pair<ember::Node*, bool (*)()>> shownPartNodes;
    std::vector<std::pair<ember::ImageView*, ProgressManager::FusumaType>> panelPictures;
    /// Per shelf slot, its pieces "1" .. "4" (nullptr for a missing one).
    std::vector<std::vector<ember::Node*>> shelfPieces;
    std::vector<ember::ImageView*> dolls;
    /// The chimes by tag - 1.
    std::vector<ember::Node*> chimes;
    ember::ImageView* fanPicture = nullptr;
    ember::Widget* car = nullptr;
};
