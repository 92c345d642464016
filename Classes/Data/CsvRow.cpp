#include "Data/CsvRow.h"

#include "Common/CsvData.h"
#include "Manager/CsvManager.h"

namespace {
const char* const UNSET = "0";
const char* const SET = "1";
}  // namespace

bool CsvRow::initWithRow(const std::string& rowId, const std::string& fileName) {
    if (!Node::init()) return false;
    id = rowId;
    table = CsvManager::getInstance()->getCsvData(fileName);
    return table != nullptr;
}

std::string CsvRow::getValue(const std::string& column) const {
    return table->getValue(id, column);
}

bool CsvRow::isSet(const std::string& column) const {
    return !table->valueIs(id, column, UNSET);
}

void CsvRow::set(const std::string& column) {
    table->setValue(id, column, SET);
}
