#include "Data/Item.h"

#include "Common/Common.h"
#include "Data/CsvConstants.h"
#include "ember/Create.h"

Item* Item::createWithId(const std::string& id) {
    return ember::createWithInit<Item>(&Item::initWithId, id);
}

bool Item::initWithId(const std::string& rowId) {
    return initWithRow(rowId, CsvConstants::FileName::ITEM);
}

bool Item::isGet() const {
    return isSet(CsvConstants::Keys::Item::IS_GET);
}

bool Item::isUse() const {
    return isSet(CsvConstants::Keys::Item::IS_USE);
}

void Item::obtainItem() {
    set(CsvConstants::Keys::Item::IS_GET);
}

void Item::use() {
    set(CsvConstants::Keys::Item::IS_USE);
}

int Item::getItemId() const {
    return Vantor::Common::stoi(getId());
}
