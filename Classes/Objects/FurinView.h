#pragma once

#include <vector>

#include "Objects/ObjectLayer.h"

namespace ember {
class Node;
class Widget;
}  // namespace ember

/// The close-up of the wind chimes on the front wall: the chimes "1" to "4" flash the wind-chime
/// lock's answer with the chime sound, at once and every 6 s while the view is open. The
/// watermelon lying there opens its close-up, cut or not.
class FurinView : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "FurinView.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static FurinView* create();
    /// Finds the parts, starts the replay and binds the watermelon.
    bool init() override;
    /// The cat and the incense smoke once the altar is lit, the watermelon once cut.
    void loadLayer() override;
    /// One replay: the chime sound, then the chimes of the answer flash 1 s apart from 1 s on.
    void furin();
    /// The flashes alone: the chime of each answer value v (chimes[v]) fades in and out, the k-th
    /// of the answer k + 1 s from now. nullptr chimes are skipped.
    static void flash(const std::vector<ember::Node*>& chimes);

private:
    ember::Widget* watermelon = nullptr;
    ember::Widget* obj = nullptr;
    ember::Widget* cat = nullptr;
    std::vector<ember::Node*> chimes;
};
