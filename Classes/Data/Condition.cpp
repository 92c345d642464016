#include "Data/Condition.h"

#include "Data/CsvConstants.h"
#include "ember/Create.h"

Condition* Condition::createWithId(const std::string& id) {
    return ember::createWithInit<Condition>(&Condition::initWithId, id);
}

bool Condition::initWithId(const std::string& rowId) {
    return initWithRow(rowId, CsvConstants::FileName::CONDITION);
}

bool Condition::isComplate() const {
    return isSet(CsvConstants::Keys::Condition::IS_COMPLATE);
}

void Condition::complate() {
    set(CsvConstants::Keys::Condition::IS_COMPLATE);
}
