#include "Manager/SavedProgress.h"

#include <algorithm>

#include "Common/Common.h"
#include "ember/Log.h"

namespace {

// Nothing was read: the header is one empty name and there are no rows.
bool isEmpty(const CsvData& table) {
    return table.getCount() == 0 && table.getKeys() == std::vector<std::string>{""};
}

// The row that a final line break adds: one empty cell after the last row. It is no id.
bool isFinalLineBreak(const CsvData& table, std::size_t index) {
    const auto& rows = table.getRows();
    return index + 1 == rows.size() && rows[index].size() == 1 && rows[index].front().empty();
}

int columnOf(const CsvData& table, const std::string& name) {
    const auto& keys = table.getKeys();
    const auto found = std::find(keys.begin(), keys.end(), name);
    return found == keys.end() ? -1 : static_cast<int>(found - keys.begin());
}

}  // namespace

SavedProgress::SavedProgress(const CsvData& savedCopy, const CsvData& defaultCopy,
                             const std::vector<std::string>& flags)
    : saved(savedCopy),
      defaults(isEmpty(defaultCopy) ? nullptr : &defaultCopy),
      savedRows(&savedCopy),
      defaultRows(defaults) {
    if (isEmpty(saved)) {
        why = "it is empty";
        return;
    }
    why = findColumns(flags);
    for (std::size_t i = 0; why.empty() && i < saved.getRows().size(); ++i) {
        if (!isFinalLineBreak(saved, i)) why = whyRowUnusable(i);
    }
}

std::vector<CsvData::Row> SavedProgress::onDefaultRows() const {
    std::vector<CsvData::Row> rows = defaults->getRows();
    std::vector<std::string> missing;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (isFinalLineBreak(*defaults, i)) continue;
        const std::size_t from = savedRows.nth(rows[i].front(), defaultRows.rank[i]);
        if (from == NONE) {
            missing.push_back(rows[i].front());
            continue;
        }
        for (const auto& column : columns)
            takeFlag(saved.getRows()[from], column, rows[i]);
    }
    logIds(missing, "lacks ids of the default (", "); they start as the default has them");
    logIds(droppedIds(), "holds ids that the default lacks (", "); they are dropped");
    return rows;
}

SavedProgress::IdIndex::IdIndex(const CsvData* table) {
    const std::size_t count = table ? table->getRows().size() : 0;
    next.assign(count, NONE);
    rank.assign(count, 0);
    // From the last row back, so that each row's next is the one found before it.
    for (std::size_t i = count; i-- > 0;) {
        if (isFinalLineBreak(*table, i)) continue;
        const auto [found, isFirst] = first.try_emplace(table->getRows()[i].front(), i);
        if (!isFirst) {
            next[i] = found->second;
            found->second = i;
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (next[i] != NONE) rank[next[i]] = rank[i] + 1;
    }
}

std::size_t SavedProgress::IdIndex::nth(std::string_view id, std::size_t n) const {
    const auto found = first.find(id);
    std::size_t row = found == first.end() ? NONE : found->second;
    for (; row != NONE && n > 0; --n)
        row = next[row];
    return row;
}

std::size_t SavedProgress::IdIndex::count(std::string_view id) const {
    std::size_t times = 0;
    while (nth(id, times) != NONE)
        ++times;
    return times;
}

// Only the flags the game can write: a column that the default lacks has none to carry.
std::string SavedProgress::findColumns(const std::vector<std::string>& flags) {
    for (const auto& flag : flags) {
        const int inDefault = hasDefault() ? columnOf(*defaults, flag) : -1;
        if (hasDefault() && inDefault < 0) continue;
        const int inSaved = columnOf(saved, flag);
        if (inSaved < 0) return "no column " + flag;
        columns.push_back({flag, inSaved, inDefault});
    }
    return "";
}

// A pack that breaks the id rules has the writer copy its rows through, so such an id is as good in
// the saved copy as it is in the default.
std::string SavedProgress::whyRowUnusable(std::size_t index) const {
    const CsvData::Row& row = saved.getRows()[index];
    const std::string& id = row.front();
    const std::string where =
        "row " + Vantor::Common::to_string(static_cast<int>(index + 1)) + " (id " + id + ")";
    const std::size_t inDefault = defaultRows.count(id);
    if (!CsvData::isNumber(id) && inDefault == 0) return where + ": the id is not a number";
    const std::size_t nth = savedRows.rank[index];
    if (nth >= std::max<std::size_t>(1, inDefault)) return where + ": the id stands twice";
    const std::size_t packRow = defaultRows.nth(id, nth);
    const CsvData::Row* pack = packRow == NONE ? nullptr : &defaults->getRows()[packRow];
    for (const auto& column : columns) {
        std::string reason = whyFlagUnusable(row, column, pack);
        if (!reason.empty()) return where + reason;
    }
    return "";
}

// A flag is "0" or "1", or else the default's cell there, which the writer copied through.
std::string SavedProgress::whyFlagUnusable(const CsvData::Row& row, const Column& column,
                                           const CsvData::Row* pack) {
    const std::string cell = CsvData::cellAt(row, column.saved);
    if (cell == "0" || cell == "1") return "";
    if (pack && cell == CsvData::cellAt(*pack, column.defaults)) return "";
    if (static_cast<std::size_t>(column.saved) >= row.size()) return " has no " + column.name + " cell";
    return ": " + column.name + " is \"" + cell + "\", not 0 or 1";
}

// Writes the saved flag into the default's row where they differ, as setValue would: a short row is
// padded first. A row they agree on stays as the default has it.
void SavedProgress::takeFlag(const CsvData::Row& from, const Column& column, CsvData::Row& into) {
    const std::string cell = CsvData::cellAt(from, column.saved);
    if (cell == CsvData::cellAt(into, column.defaults)) return;
    const auto index = static_cast<std::size_t>(column.defaults);
    if (into.size() <= index) into.resize(index + 1);
    into[index] = cell;
}

std::vector<std::string> SavedProgress::droppedIds() const {
    std::vector<std::string> dropped;
    for (std::size_t i = 0; i < saved.getRows().size(); ++i) {
        const std::string& id = saved.getRows()[i].front();
        if (!isFinalLineBreak(saved, i) && defaultRows.count(id) == 0) dropped.push_back(id);
    }
    return dropped;
}

void SavedProgress::logIds(const std::vector<std::string>& ids, const char* what, const char* then) const {
    if (ids.empty()) return;
    const std::string path = CsvData::savedCopyPath(saved.getFileName());
    const std::string list = Vantor::Common::joinStrings(ids, ", ");
    ember::log("CsvManager: the saved copy %s %s%s%s", path.c_str(), what, list.c_str(), then);
}
