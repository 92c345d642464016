#pragma once

#include <vector>

#include "Objects/CodeInput.h"
#include "ember/RefVector.h"

namespace ember {
class Node;
class Widget;
}  // namespace ember

// The counter lock of the daruma chest: each tap on a column adds a piece, and a full column
// empties. It counts only once the diary's page has been used; the daruma close-up draws the
// class-level counts.
class DarumaInput : public CodeInput {
public:
    static constexpr const char* LAYER_NAME = "DarumaInput.csb";

    // Start number of pieces shown in each of the four columns.
    static const std::vector<int> defaultMacaroons;
    // The counts that open the lock.
    static const std::vector<int> correctMacaroons;
    // The pieces the columns show now (memory only).
    static std::vector<int> currentMacaroons;

    DarumaInput() : CodeInput(ProgressManager::ConditionType::DARUMA_INPUT) {}
    static DarumaInput* create();
    // The column named i + 1 carries the tag i, its index in the counts.
    bool init() override;

private:
    // Draws the column's pieces from its count and lets a tap add one.
    void setupButton(ember::Widget* column);
    // Shows one more piece of the column and counts it; a full column empties.
    void addMacaroon(const ember::RefVector<ember::Node>& pieces, int& count);
    // Hides every piece of one column.
    static void resetMacaroon(const ember::RefVector<ember::Node>& pieces);

    bool isEntryCorrect() const override { return currentMacaroons == correctMacaroons; }
    // The page for the diary must have been used.
    bool isRequirementMet() const override;
    // The columns keep counting after the lock has opened, without effect.
    bool locksWhenSolved() const override { return false; }
    void beforeAccepting() override;

    std::vector<ember::RefVector<ember::Node>> macaroons;
    ember::RefVector<ember::Widget> columns;
    int columnCount = 4;
    int macaroonCount = 8;
};
