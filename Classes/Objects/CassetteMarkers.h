#pragma once

namespace ember {
class Widget;
}  // namespace ember

/// The game machine's two cassette markers, drawn by the TV stand and the diary: each shows from
/// the insertion of its cassette until its game is won.
class CassetteMarkers {
public:
    /// The markers of the first and the second cassette; a null one is skipped.
    CassetteMarkers(ember::Widget* firstMarker, ember::Widget* secondMarker)
        : first(firstMarker), second(secondMarker) {}

    /// Shows each marker from the game state.
    void draw() const;

private:
    ember::Widget* first;
    ember::Widget* second;
};
