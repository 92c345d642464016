#pragma once

#include <string>

#include "Data/CsvRow.h"

// One row of "Condition.csv": whether that step of progress is complete.
class Condition : public CsvRow {
public:
    // A handle for the row, released at the end of the frame unless retained.
    static Condition* createWithId(const std::string& id);
    bool initWithId(const std::string& id);

    bool isComplate() const;
    // Marks the condition complete (in memory; the caller saves).
    void complate();
};
