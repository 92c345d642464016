#pragma once

#include <string>

#include "ember/Node.h"

class CsvData;

// A handle on one row of a cached table, shared by every handle of that file: each query reads the
// table afresh and each write changes one cell in memory; nothing is saved here.
class CsvRow : public ember::Node {
public:
    // The row's id exactly as its creator passed it.
    const std::string& getId() const { return id; }
    // The cell of that column; the empty text when the row or the column is missing.
    std::string getValue(const std::string& column) const;

protected:
    // Keeps the id and takes the cached table of fileName.
    bool initWithRow(const std::string& rowId, const std::string& fileName);
    // A flag is set when its cell is anything but exactly "0", so a missing row or column reads as set.
    bool isSet(const std::string& column) const;
    // Writes "1" into the cell.
    void set(const std::string& column);

private:
    std::string id;
    CsvData* table = nullptr;  // owned by the table cache
};
