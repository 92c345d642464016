// Feeds arbitrary bytes to the CSV reader and checks that whatever it reads writes back unchanged.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Check.h"
#include "Common/CsvData.h"
#include "SilentLog.h"

namespace {

using fuzz::check;

// A cell written into any table reads back the same after a save and a new read.
void checkWriteAndReread(CsvData& table) {
    if (table.getCount() == 0 || table.getKeys().empty()) return;
    const std::string id = table.getValues(table.getKeys().front()).front();
    if (table.getIndexByID(id) < 0) return;
    const std::string column = table.getKeys().back();
    table.setValue(id, column, "a\nb|c");
    CsvData* reread = CsvData::createWithText(table.getFileName(), table.toText());
    check(reread != nullptr && reread->getValue(id, column) == table.getValue(id, column));
    reread->release();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CsvData* table = CsvData::createWithText("Fuzz.csv", text);
    check(table != nullptr);
    // Without carriage returns, which the reader drops, the writer gives back every byte.
    if (text.find('\r') == std::string::npos) check(table->toText() == text);
    table->getAllValues();
    table->getLastValue();
    checkWriteAndReread(*table);
    table->release();
    return 0;
}
