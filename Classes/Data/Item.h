#pragma once

#include <string>

#include "Data/CsvRow.h"

// One row of "Item.csv": whether the item was picked up and whether it was used up.
class Item : public CsvRow {
public:
    // A handle for the row, released at the end of the frame unless retained.
    static Item* createWithId(const std::string& id);
    bool initWithId(const std::string& id);

    bool isGet() const;
    bool isUse() const;
    // Marks the item picked up.
    void obtainItem();
    // Marks the item used up; "isGet" keeps its value.
    void use();
    // The id as a number.
    int getItemId() const;
};
