#pragma once

#include <functional>
#include <vector>

#include "Objects/CassetteMarkers.h"
#include "Objects/ObjectLayer.h"

namespace ember {
class ImageView;
class Widget;
}  // namespace ember

/// The close-up of the TV stand on the front wall: the television (opens Tv) with its panels and
/// their screws, the tissue box, and the table with the diary (opens Diary) and the markers of
/// the cassettes in the game machine.
class TvTable : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "TvTable.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static TvTable* create();
    /// Finds the parts and binds the television and the table.
    bool init() override;
    /// The screws, the cassette markers, the tissue box and the panels' picture from the state.
    void loadLayer() override;
    /// Closes as every close-up does.
    void close(std::function<void()> done) override;

    /// Nothing to do frame by frame; the hook is not scheduled.
    void update(float dt) override;
    /// Does nothing: this view never ends by itself.
    void close();

private:
    std::vector<ember::Widget*> screws;
    CassetteMarkers cassettes{nullptr, nullptr};
    ember::Widget* tissue = nullptr;
    ember::ImageView* fusuma = nullptr;
};
