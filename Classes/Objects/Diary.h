#pragma once

#include "Objects/CassetteMarkers.h"
#include "Objects/ObjectLayer.h"

namespace ember {
class Widget;
}  // namespace ember

/// The diary on the TV stand, with the game machine (opens GameMachineLayer) and the colour
/// pencils (a full picture). A tap turns the diary's pages: closed (0), then 1, 2, 3, 1, ...
/// (kept in counter); on an open page the paper pastes the missing halves in.
class Diary : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Diary.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static Diary* create();
    /// Finds the parts and binds the machine, the pencils and the diary.
    bool init() override;
    /// The cassette markers, and the pasted-in halves at full opacity once the paper is used.
    void loadLayer() override;

    /// The next page, its pictures and the paper sound.
    void turnPage();
    /// Pastes the paper in: the halves fade in, the paper is used up, and a right entry of the
    /// column lock is forgotten. The page stays.
    void addPage();

    /// Nothing to do frame by frame; the hook is not scheduled.
    void update(float dt) override;

    using ObjectLayer::close;
    /// Does nothing: this view never ends by itself.
    void close();

private:
    /// Whether the diary is open at a page (not closed).
    bool isOpen() const { return counter > 0; }

    CassetteMarkers cassettes{nullptr, nullptr};
    ember::Widget* page1 = nullptr;
    ember::Widget* page2 = nullptr;
    ember::Widget* left = nullptr;
    ember::Widget* right = nullptr;
};
