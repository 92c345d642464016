#include "Manager/CsvManager.h"

#include <algorithm>

#include "Common/Common.h"
#include "Common/CsvData.h"
#include "Data/CsvConstants.h"

namespace {

CsvManager* instance = nullptr;

// What the game needs of a table: the columns it reads, and which of them are flags.
struct TableNeeds {
    const char* fileName;
    std::vector<std::string> columns;
    std::vector<std::string> flags;
};

const std::vector<TableNeeds>& tableNeeds() {
    using namespace CsvConstants;
    static const std::vector<TableNeeds> needs{
        {FileName::ITEM,
         {Keys::ID, Keys::Item::IS_GET, Keys::Item::IS_USE},
         {Keys::Item::IS_GET, Keys::Item::IS_USE}},
        {FileName::CONDITION, {Keys::ID, Keys::Condition::IS_COMPLATE}, {Keys::Condition::IS_COMPLATE}},
        {FileName::HINT,
         {Keys::ID, Keys::Hint::TEXT, Keys::Hint::CONDITION_ID, Keys::Hint::CONDITION_KEY,
          Keys::Hint::IS_OPEN},
         {Keys::Hint::IS_OPEN}},
    };
    return needs;
}

const TableNeeds* needsOf(const std::string& fileName) {
    for (const auto& needs : tableNeeds()) {
        if (fileName == needs.fileName) return &needs;
    }
    return nullptr;
}

// The row that a final line break adds: one empty cell.
bool isFinalLineBreak(const CsvData::Row& row) {
    return row.size() == 1 && row.front().empty();
}

// The rows without the empty one of a final line break.
std::size_t rowCountOf(const CsvData& table) {
    const auto& rows = table.getRows();
    return !rows.empty() && isFinalLineBreak(rows.back()) ? rows.size() - 1 : rows.size();
}

std::string number(std::size_t n) {
    return Vantor::Common::to_string(n);
}

// Why one row cannot be one that the game wrote, or "".
std::string whyRowUnusable(const CsvData& saved, const std::vector<int>& flagColumns, std::size_t index,
                           const std::string& expectedId) {
    const CsvData::Row& row = saved.getRows()[index];
    const std::string where = "row " + number(index + 1) + " (id " + row.front() + ")";
    if (!expectedId.empty() && row.front() != expectedId)
        return where + " stands where the default has id " + expectedId;
    if (row.size() != saved.getKeys().size())
        return where + " has " + number(row.size()) + " cells for " + number(saved.getKeys().size()) +
               " columns";
    for (const int column : flagColumns) {
        if (row[column] != "0" && row[column] != "1")
            return where + ": " + saved.getKeys()[column] + " is \"" + row[column] + "\", not 0 or 1";
    }
    return "";
}

std::string whyUnusable(const CsvData& saved, const CsvData& defaults, const TableNeeds& needs) {
    if (saved.getCount() == 0 && saved.getKeys() == std::vector<std::string>{""}) return "it is empty";
    const auto& keys = saved.getKeys();
    std::vector<int> flagColumns;
    for (const auto& column : needs.columns) {
        const auto found = std::find(keys.begin(), keys.end(), column);
        if (found == keys.end()) return "no column " + column;
        if (std::find(needs.flags.begin(), needs.flags.end(), column) != needs.flags.end())
            flagColumns.push_back(static_cast<int>(found - keys.begin()));
    }
    const std::size_t expected = rowCountOf(defaults);
    const std::size_t rows = rowCountOf(saved);
    for (std::size_t i = 0; i < rows; ++i) {
        if (expected > 0 && i >= expected)
            return "row " + number(i + 1) + " (id " + saved.getRows()[i].front() + ") follows the last id " +
                   defaults.getRows()[expected - 1].front();
        const std::string expectedId = expected > 0 ? defaults.getRows()[i].front() : "";
        std::string reason = whyRowUnusable(saved, flagColumns, i, expectedId);
        if (!reason.empty()) return reason;
    }
    if (rows < expected)
        return "it ends after " + number(rows) + " rows where the default has " + number(expected);
    return "";
}

// The default of the saved copy's table, read for the comparison alone.
std::string whyUnusable(const CsvData& saved) {
    CsvData* defaults =
        CsvData::createWithText(saved.getFileName(), CsvData::defaultText(saved.getFileName()));
    std::string reason = CsvManager::whyCannotServe(saved, *defaults);
    defaults->release();
    return reason;
}

}  // namespace

CsvManager* CsvManager::getInstance() {
    if (!instance) {
        instance = new CsvManager();
        instance->init();
    }
    return instance;
}

void CsvManager::destroyInstance() {
    if (!instance) return;
    for (const auto& entry : instance->cache)
        entry.second->release();  // the creation references
    instance->release();
    instance = nullptr;
}

bool CsvManager::init() {
    if (!Node::init()) return false;
    errorCheck();
    return true;
}

CsvData* CsvManager::getCsvData(const std::string& fileName) {
    if (CsvData* table = cache.at(fileName)) return table;
    return createCsvData(fileName);
}

CsvData* CsvManager::createCsvData(const std::string& fileName) {
    CsvData* table = CsvData::create(fileName);
    if (table && table->isSavedCopy()) {
        const std::string reason = whyUnusable(*table);
        if (!reason.empty()) {
            const bool keptAside = table->keepSavedCopyAside(reason);
            table->release();
            table = CsvData::createFromDefault(fileName);
            // The damaged copy is still in place: the defaults must not be saved over it.
            if (table && !keptAside) table->blockSaving();
        }
    }
    if (!table) return nullptr;
    // The creation reference is kept on purpose: tables live for the whole run.
    cache.insert(fileName, table);
    return table;
}

std::string CsvManager::whyCannotServe(const CsvData& saved, const CsvData& defaults) {
    const TableNeeds* needs = needsOf(saved.getFileName());
    return needs ? whyUnusable(saved, defaults, *needs) : "";
}

void CsvManager::saveAll() {
    for (const auto& entry : cache)
        entry.second->save();
}

bool CsvManager::save(const std::string& fileName) {
    getCsvData(fileName)->save();
    return true;
}

bool CsvManager::addValue(const std::string& fileName, const std::vector<std::string>& row) {
    getCsvData(fileName)->addValue(row);
    return true;
}

bool CsvManager::removeValue(const std::string& fileName, const std::string& id) {
    getCsvData(fileName)->removeValue(id);
    return true;
}

bool CsvManager::setValue(const std::string& fileName, const std::string& id, const std::string& column,
                          const std::string& value) {
    getCsvData(fileName)->setValue(id, column, value);
    return true;
}
