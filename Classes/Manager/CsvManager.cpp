#include "Manager/CsvManager.h"

#include <map>

#include "Common/CsvData.h"
#include "Data/CsvConstants.h"
#include "Manager/SavedProgress.h"

namespace {

CsvManager* instance = nullptr;

// The flag columns of each of the game's tables: the only cells the game writes, so the only cells a
// saved copy serves for. Every other cell is content of the pack.
const std::vector<std::string>* flagsOf(const std::string& fileName) {
    using namespace CsvConstants;
    static const std::map<std::string, std::vector<std::string>> flags{
        {FileName::ITEM, {Keys::Item::IS_GET, Keys::Item::IS_USE}},
        {FileName::CONDITION, {Keys::Condition::IS_COMPLATE}},
        {FileName::HINT, {Keys::Hint::IS_OPEN}},
    };
    const auto found = flags.find(fileName);
    return found == flags.end() ? nullptr : &found->second;
}

// The table a saved copy gives: its progress on the pack's rows, the copy as it is for a table
// without flags or without a default, or the default when the progress cannot be read.
CsvData* withPackContent(CsvData* saved, const std::string& packText) {
    const std::vector<std::string>* flags = flagsOf(saved->getFileName());
    if (!flags) return saved;
    const std::string name = saved->getFileName();
    CsvData* defaults = CsvData::createWithText(name, packText);
    const SavedProgress progress(*saved, *defaults, *flags);
    CsvData* table = saved;
    if (!progress.whyUnusable().empty()) {
        const bool keptAside = saved->keepSavedCopyAside(progress.whyUnusable());
        saved->release();
        table = CsvData::createFromDefault(name);
        // The damaged copy is still in place: the defaults must not be saved over it.
        if (table && !keptAside) table->blockSaving();
    } else if (progress.hasDefault()) {
        saved->replaceContent(defaults->getKeys(), progress.onDefaultRows());
    }
    defaults->release();
    return table;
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
    const std::string packText = CsvData::defaultText(fileName);
    CsvData* table = CsvData::create(fileName, packText);
    if (table && table->isSavedCopy()) table = withPackContent(table, packText);
    if (!table) return nullptr;
    // The creation reference is kept on purpose: tables live for the whole run.
    cache.insert(fileName, table);
    return table;
}

std::string CsvManager::whyCannotServe(const CsvData& saved, const CsvData& defaults) {
    const std::vector<std::string>* flags = flagsOf(saved.getFileName());
    if (!flags) return "";
    return SavedProgress(saved, defaults, *flags).whyUnusable();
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
