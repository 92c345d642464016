#include "Manager/CsvManager.h"

#include <algorithm>

#include "Common/Common.h"
#include "Common/CsvData.h"
#include "Data/CsvConstants.h"

namespace {

CsvManager* instance = nullptr;

// What the game needs of a table: the columns it reads and, for the tables found by position, the
// ids the rows must hold from the first row on.
struct TableNeeds {
    const char* fileName;
    std::vector<std::string> columns;
    int firstId;
    int rowCount;
};

const std::vector<TableNeeds>& tableNeeds() {
    using namespace CsvConstants;
    static const std::vector<TableNeeds> needs{
        {FileName::ITEM, {Keys::ID, Keys::Item::IS_GET, Keys::Item::IS_USE}, 1001, 108},
        {FileName::CONDITION, {Keys::ID, Keys::Condition::IS_COMPLATE}, 2001, 37},
        {FileName::HINT,
         {Keys::ID, Keys::Hint::TEXT, Keys::Hint::CONDITION_ID, Keys::Hint::CONDITION_KEY,
          Keys::Hint::IS_OPEN},
         0,
         0},
    };
    return needs;
}

// Why the table cannot serve the game, or "" when it can.
std::string whyUnusable(const CsvData& table, const TableNeeds& needs) {
    const auto& keys = table.getKeys();
    for (const auto& column : needs.columns) {
        if (std::find(keys.begin(), keys.end(), column) == keys.end()) return "no column " + column;
    }
    for (int i = 0; i < needs.rowCount; ++i) {
        const std::string id = Vantor::Common::to_string(needs.firstId + i);
        if (table.getIndexByID(id) != i)
            return "row " + Vantor::Common::to_string(i + 1) + " is not id " + id;
    }
    return "";
}

std::string whyUnusable(const CsvData& table) {
    for (const auto& needs : tableNeeds()) {
        if (table.getFileName() == needs.fileName) return whyUnusable(table, needs);
    }
    return "";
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
            table->keepSavedCopyAside(reason);
            table->release();
            table = CsvData::createFromDefault(fileName);
        }
    }
    if (!table) return nullptr;
    // The creation reference is kept on purpose: tables live for the whole run.
    cache.insert(fileName, table);
    return table;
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
