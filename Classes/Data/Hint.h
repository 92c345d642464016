#pragma once

#include <string>
#include <vector>

#include "Data/CsvRow.h"

// One row of "Hint.csv": the text, the markers that make the hint obsolete, and whether it was unlocked.
class Hint : public CsvRow {
public:
    // A handle for the row, released at the end of the frame unless retained.
    static Hint* createWithId(const std::string& id);
    bool initWithId(const std::string& id);

    std::string getHintText() const;
    // The ids (items below 2000, conditions below 3000, hints above) whose state makes this hint obsolete.
    std::vector<std::string> getConditionIds() const;
    // Parallel to the ids: "isGet" asks whether an item was picked up, anything else whether it was used.
    std::vector<std::string> getConditionKeys() const;
    bool isOpen() const;
    // Marks the hint unlocked (in memory; the caller saves).
    void releaseHint();
};
