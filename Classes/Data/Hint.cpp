#include "Data/Hint.h"

#include "Common/CsvData.h"
#include "Data/CsvConstants.h"
#include "ember/Create.h"

Hint* Hint::createWithId(const std::string& id) {
    return ember::createWithInit<Hint>(&Hint::initWithId, id);
}

bool Hint::initWithId(const std::string& rowId) {
    return initWithRow(rowId, CsvConstants::FileName::HINT);
}

std::string Hint::getHintText() const {
    return getValue(CsvConstants::Keys::Hint::TEXT);
}

std::vector<std::string> Hint::getConditionIds() const {
    return CsvData::getNestData(getValue(CsvConstants::Keys::Hint::CONDITION_ID));
}

std::vector<std::string> Hint::getConditionKeys() const {
    return CsvData::getNestData(getValue(CsvConstants::Keys::Hint::CONDITION_KEY));
}

bool Hint::isOpen() const {
    return isSet(CsvConstants::Keys::Hint::IS_OPEN);
}

void Hint::releaseHint() {
    set(CsvConstants::Keys::Hint::IS_OPEN);
}
