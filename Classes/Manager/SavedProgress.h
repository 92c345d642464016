#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Common/CsvData.h"

// The progress that a saved copy of one of the game's tables holds, read against the table's default:
// the flag cells of each id. The writer copies every other cell through from the default, so a copy
// it wrote always reads back; the pack's cells win over the copy's. Holds references to both tables.
class SavedProgress {
public:
    // Reads the flags of the saved copy; a default that holds nothing counts as none.
    SavedProgress(const CsvData& savedCopy, const CsvData& defaultCopy,
                  const std::vector<std::string>& flags);

    // Why the progress cannot be read, or "" when the copy serves: it is empty; its header lacks a
    // flag column the default has; a row lacks a flag cell or holds one that is neither "0", "1" nor the
    // default's cell; an id is not a number or stands twice (where the default does not hold it so).
    const std::string& whyUnusable() const { return why; }
    // Whether there is a default to match the saved rows to; without one the copy serves as it is.
    bool hasDefault() const { return defaults != nullptr; }
    // The default's rows, each with the saved flags of its id. Logs, in one line each, the ids of the
    // default that the copy lacks (their rows stay as the default has them) and the saved ids that the
    // default lacks (dropped).
    std::vector<CsvData::Row> onDefaultRows() const;

private:
    // Where a flag stands in the saved copy and in the default.
    struct Column {
        std::string name;
        int saved;
        int defaults;
    };
    // The rows of a table by id, leaving out the row of a final line break; the ids are views into
    // the table's cells, so the table must not change while it is in use.
    struct IdIndex {
        explicit IdIndex(const CsvData* table);
        // The row that is the n-th (from 0) to hold the id, or NONE.
        std::size_t nth(std::string_view id, std::size_t n) const;
        // How many rows hold the id.
        std::size_t count(std::string_view id) const;

        std::unordered_map<std::string_view, std::size_t> first;  // the first row of each id
        std::vector<std::size_t> next;  // after each row, the next that holds its id, or NONE
        std::vector<std::size_t> rank;  // which of its id's rows each row is, from 0
    };
    static constexpr std::size_t NONE = static_cast<std::size_t>(-1);

    std::string findColumns(const std::vector<std::string>& flags);
    std::string whyRowUnusable(std::size_t index) const;
    static std::string whyFlagUnusable(const CsvData::Row& row, const Column& column,
                                       const CsvData::Row* pack);
    static void takeFlag(const CsvData::Row& from, const Column& column, CsvData::Row& into);
    std::vector<std::string> droppedIds() const;
    void logIds(const std::vector<std::string>& ids, const char* what, const char* then) const;

    const CsvData& saved;
    const CsvData* defaults;
    std::vector<Column> columns;
    IdIndex savedRows;
    IdIndex defaultRows;
    std::string why;
};
