/*
 * Loads a comma-separated table, answers lookups on it, edits it in memory and writes it back.
 * Loading tries the saved copy first and falls back to the default text; either one goes through
 * initWithText, which parses it and installs the result with replaceContent. Lookups by id use an
 * index built on demand, so code that changes which rows exist, their order or their ids has to
 * call rowsChanged. The member onDisk remembers the bytes last read from or written to the saved
 * copy, and save compares against it to skip needless writes.
 */
#include "Common/CsvData.h"

#include <algorithm>
#include <charconv>

#include "Common/Common.h"
#include "ember/FileUtils.h"
#include "ember/Log.h"
#include "ember/SafeFile.h"

namespace {

const char* const CELL_SEPARATOR = ",";
const char* const LINE_SEPARATOR = "\n";
const char* const LIST_SEPARATOR = "|";
const char* const ESCAPED_LINE_BREAK = "\\n";
constexpr std::size_t SMALLEST_BOUND = 64 * 1024;
constexpr std::size_t BOUND_PER_DEFAULT_BYTE = 4;

// The characters that end a run of plain cell text.
bool isSpecial(char c) {
    // Keep this set in step with the branches in parse: a character listed here without a branch
    // there is silently dropped, which is what happens to the carriage return on purpose.
    return c == ',' || c == '\n' || c == '\r' || c == '\\';
}

// A backslash and an "n" are a line break, carriage returns between them dropped first as everywhere;
// any other backslash is itself. Where the text goes on after it.
std::size_t takeBackslash(const std::string& text, std::size_t after, std::string& cell) {
    std::size_t next = after;
    while (next < text.size() && text[next] == '\r')
        ++next;
    if (next < text.size() && text[next] == 'n') {
        cell += '\n';
        return next + 1;
    }
    cell += '\\';
    // Returns the place right after the backslash, not after the skipped carriage returns; parse
    // meets those next and drops them itself. For a backslash followed by "x", the cell gets the
    // backslash and parsing resumes at "x".
    return after;
}

}  // namespace

bool CsvData::syncToDisk = true;

CsvData* CsvData::make(bool initialised, CsvData* table) {
    // A table whose initialisation failed is released here and the caller gets null, so no factory
    // hands out a half-built table.
    if (initialised) return table;
    table->release();
    return nullptr;
}

CsvData* CsvData::create(const std::string& fileName) {
    auto* table = new CsvData();
    return make(table->initWithFileName(fileName), table);
}

CsvData* CsvData::create(const std::string& fileName, const std::string& packText) {
    auto* table = new CsvData();
    return make(table->initWithFileName(fileName, packText), table);
}

CsvData* CsvData::createFromDefault(const std::string& fileName) {
    auto* table = new CsvData();
    // readDefault looks the file up through this member, and it runs before initWithText gets to
    // set it, so the name has to be in place already.
    table->fileName = fileName;
    return make(table->initWithText(fileName, table->readDefault()), table);
}

CsvData* CsvData::createWithText(const std::string& fileName, const std::string& text) {
    auto* table = new CsvData();
    return make(table->initWithText(fileName, text), table);
}

bool CsvData::initWithFileName(const std::string& name) {
    fileName = name;
    // The default is read even when a saved copy exists, because its size sets the limit for how
    // large that copy may be.
    return initWithFileName(name, defaultText(name));
}

bool CsvData::initWithFileName(const std::string& name, const std::string& packText) {
    // readSavedCopy derives its path from this member, so it is set first.
    fileName = name;
    // A true result means onDisk was just filled, which is what makes the dereference valid.
    if (readSavedCopy(packText.size())) return initWithText(name, *onDisk);
    ember::log("%s:デフォルトデータ", fileName.c_str());
    return initWithText(name, packText);
}

bool CsvData::initWithText(const std::string& name, const std::string& text) {
    if (!Node::init()) return false;
    fileName = name;
    Row header;
    std::vector<Row> body;
    parse(text, header, body);
    replaceContent(std::move(header), std::move(body));
    return true;
}

void CsvData::replaceContent(std::vector<std::string> header, std::vector<Row> newRows) {
    keys = std::move(header);
    rows = std::move(newRows);
    // checkColumnNumber loops up to columnCount while indexing keys, so the two must change
    // together.
    columnCount = static_cast<int>(keys.size());
    rowsChanged();
}

void CsvData::parse(const std::string& text, Row& header, std::vector<Row>& body) {
    // Every line starts with one empty cell, so line->back() is valid from the start. An empty
    // text therefore gives a header with one empty name and no rows.
    header.assign(1, std::string());
    Row* line = &header;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t stop = at;
        while (stop < text.size() && !isSpecial(text[stop]))
            ++stop;
        // Plain runs are appended in one go, and they extend the current cell, since an escaped
        // line break or a dropped carriage return can split a cell into several runs.
        line->back().append(text, at, stop - at);
        if (stop == text.size()) break;
        at = stop + 1;
        if (text[stop] == ',') {
            line->emplace_back();
        } else if (text[stop] == '\n') {
            // Growing body may move the earlier rows, but line is pointed at the new row in the
            // same step, so it never refers to an old place. A final line break leaves a row with
            // one empty cell.
            line = &body.emplace_back(1);
        } else if (text[stop] == '\\') {
            at = takeBackslash(text, at, line->back());
        }  // a carriage return is dropped
    }
}

bool CsvData::readSavedCopy(std::size_t defaultSize) {
    const std::string path = savedCopyPath(fileName);
    ember::SafeFile::removeStaleTemporaries(path);
    ember::SafeFile::Read saved = ember::SafeFile::read(path, savedCopyBound(defaultSize));
    if (saved.found == ember::SafeFile::Found::BYTES) {
        savedCopy = true;
        // The bytes are kept for two uses: the caller parses them, and save later compares against
        // them.
        onDisk = std::move(saved.bytes);
        ember::log("%s:保存済みデータ(Dataにあるやつ変えても変わんないよ!!)", fileName.c_str());
        return true;
    }
    // Read as missing, it would be overwritten by the defaults at the next save.
    if (saved.found == ember::SafeFile::Found::UNREADABLE &&
        !keepSavedCopyAside("it cannot be read: " + saved.error)) {
        // Saving is blocked only when the move fails as well; once the copy has been moved, its
        // place can be written again.
        blockSaving();
    }
    return false;
}

std::string CsvData::readDefault() const {
    ember::log("%s:デフォルトデータ", fileName.c_str());
    return defaultText(fileName);
}

std::string CsvData::defaultText(const std::string& fileName) {
    auto* files = ember::FileUtils::getInstance();
    const std::string path = files->fullPathForResource(fileName);
    // A file that is not found becomes an empty text, which still parses into a valid table
    // without rows.
    return path.empty() ? std::string() : files->getStringFromFile(path);
}

std::size_t CsvData::savedCopyBound(std::size_t defaultSize) {
    // With a default of 10 KiB the bound is 64 KiB, since 40 KiB is below the minimum; with 100
    // KiB it is 400 KiB. A missing default still allows 64 KiB.
    return std::max(SMALLEST_BOUND, defaultSize * BOUND_PER_DEFAULT_BYTE);
}

std::string CsvData::cellAt(const Row& row, int index) {
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    return index >= 0 && static_cast<std::size_t>(index) < row.size() ? row[index] : std::string();
}

bool CsvData::isNumber(const std::string& cell) {
    int value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // The whole cell has to be consumed and fit an int: "12" and "-3" pass, while "+3", " 3", "3a"
    // and "99999999999" do not.
    return !cell.empty() && error == std::errc() && end == cell.data() + cell.size();
}

CsvData::RowMap CsvData::rowMap(const Row& row) const {
    RowMap map;
    // Driven by the header, so a short row yields empty texts for its lacking columns and cells
    // beyond the header are left out.
    for (std::size_t i = 0; i < keys.size(); ++i)
        map.emplace(keys[i], cellAt(row, static_cast<int>(i)));
    return map;
}

CsvData::RowMap CsvData::getByID(const std::string& id) const {
    const int index = getIndexByID(id);
    if (index < 0) {
        logMissingId(id);
        return {};
    }
    return rowMap(rows[index]);
}

std::string CsvData::getValue(const std::string& id, const std::string& column) const {
    const int index = getIndexByID(id);
    if (index < 0) {
        logMissingId(id);
        return {};
    }
    // Searches the header directly instead of through checkColumnNumber, so an unknown column
    // gives an empty text without a log line or an assertion.
    const auto key = std::find(keys.begin(), keys.end(), column);
    return key == keys.end() ? std::string() : cellAt(rows[index], static_cast<int>(key - keys.begin()));
}

void CsvData::logMissingId(const std::string& id) const {
    const std::string message = "該当のIDが存在しません\ngetByID:" + id + "file :" + fileName;
    ember::log("%s", message.c_str());
}

std::size_t CsvData::getValueCount(const std::string& id, const std::string& column) const {
    return getValue(id, column).size();
}

std::vector<std::string> CsvData::getIds() const {
    std::vector<std::string> ids;
    for (const auto& row : rows) {
        // The id is returned as written, not as a number, because lookups compare text: "007"
        // stays "007".
        if (!row.empty() && isNumber(row.front())) ids.push_back(row.front());
    }
    return ids;
}

std::vector<std::string> CsvData::getValues(const std::string& column) const {
    const int index = checkColumnNumber(column);
    if (index < 0) return {};
    std::vector<std::string> cells;
    for (const auto& row : rows)
        cells.push_back(cellAt(row, index));
    return cells;
}

std::vector<CsvData::RowMap> CsvData::getValues(const std::string& column, const std::string& value) const {
    const int index = checkColumnNumber(column);
    if (index < 0) return {};
    std::vector<RowMap> found;
    for (const auto& row : rows) {
        // A row too short to reach the column counts as holding an empty text there, so searching
        // for an empty value finds it too.
        if (cellAt(row, index) == value) found.push_back(rowMap(row));
    }
    return found;
}

std::vector<CsvData::RowMap> CsvData::getValues(const std::string& column, int value) const {
    return getValues(column, Vantor::Common::to_string(value));
}

CsvData::RowMap CsvData::getLastValue() const {
    return rows.empty() ? RowMap() : rowMap(rows.back());
}

std::vector<CsvData::RowMap> CsvData::getAllValues() const {
    std::vector<RowMap> all;
    for (const auto& row : rows)
        all.push_back(rowMap(row));
    return all;
}

int CsvData::getIndexByID(const std::string& id) const {
    // The index is rebuilt in full inside a const method, through mutable members, so even a
    // lookup may write to the table.
    if (!indexed) {
        firstRowOfId.clear();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // emplace keeps an existing entry, so the first row wins: the ids "1", "2", "1" map to
            // 1 -> 0 and 2 -> 1.
            if (!rows[i].empty()) firstRowOfId.emplace(rows[i].front(), static_cast<int>(i));
        }
        indexed = true;
    }
    const auto found = firstRowOfId.find(id);
    return found == firstRowOfId.end() ? -1 : found->second;
}

void CsvData::rowsChanged() {
    // Clearing the flag is enough, as getIndexByID empties the old map before refilling it.
    // Alternating changes and lookups therefore costs one full rebuild per lookup.
    indexed = false;
}

int CsvData::checkColumnNumber(const std::string& column) const {
    for (int i = 0; i < columnCount; ++i) {
        if (keys[i] == column) return i;
    }
    ember::log("key = %s", column.c_str());
    EMBER_ASSERT(false, "key is not found");
    // Callers have to test for -1 themselves and not count on the assertion to stop them.
    return -1;
}

void CsvData::addValue(const Row& row) {
    rows.push_back(row);
    rowsChanged();
}

void CsvData::setValue(const std::string& id, const std::string& column, const std::string& value) {
    const int columnIndex = checkColumnNumber(column);
    const int rowIndex = getIndexByID(id);
    if (rowIndex < 0) {
        const std::string message = "not found ID =" + id;
        EMBER_ASSERT(false, message.c_str());
        return;
    }
    if (columnIndex < 0) return;
    // Edits a copy and hands it to the overload for whole rows, so that the decision about
    // rebuilding the index is made in one place, including when the id column itself is written.
    Row row = rows[rowIndex];
    // A row with one cell that is written at index 3 grows to four cells, the two between them
    // empty.
    if (row.size() <= static_cast<std::size_t>(columnIndex)) row.resize(columnIndex + 1);
    row[columnIndex] = value;
    setValue(id, row);
}

void CsvData::setValue(const std::string& id, const std::string& column, int value) {
    setValue(id, column, Vantor::Common::to_string(value));
}

void CsvData::setValue(const std::string& id, const Row& row) {
    const int index = getIndexByID(id);
    if (index < 0) return;
    rows[index] = row;
    // The row keeps its position, so the index stays right unless the first cell, the id, has
    // changed.
    if (row.empty() || row.front() != id) rowsChanged();
}

void CsvData::removeValue(const std::string& id) {
    const int index = getIndexByID(id);
    if (index < 0) return;
    rows.erase(rows.begin() + index);
    // Rows behind the erased one move up by one, and a later row with the same id now becomes the
    // first, so the old index cannot be kept.
    rowsChanged();
}

void CsvData::removeValue(const std::string& column, const std::string& value) {
    const int index = checkColumnNumber(column);
    if (index < 0) return;
    std::erase_if(rows, [&](const Row& row) { return cellAt(row, index) == value; });
    rowsChanged();
}

void CsvData::removeValue(const std::string& column, int value) {
    removeValue(column, Vantor::Common::to_string(value));
}

std::vector<std::string> CsvData::getNestData(const std::string& cell) {
    // Empty entries are kept: "3||5" gives "3", "" and "5".
    return Vantor::Common::splitString(cell, LIST_SEPARATOR);
}

std::string CsvData::convertNestDataToString(const std::vector<std::string>& list) {
    return Vantor::Common::joinStrings(list, LIST_SEPARATOR);
}

std::vector<std::string> CsvData::subCsvLine(const std::string& line) {
    // A plain split: unlike parse, it leaves backslash-n sequences and carriage returns in the
    // cells as they are.
    return Vantor::Common::splitString(line, CELL_SEPARATOR);
}

std::string CsvData::makeCsvLine(const std::vector<std::string>& cells) {
    return Vantor::Common::joinStrings(cells, CELL_SEPARATOR);
}

std::string CsvData::toText() const {
    std::vector<std::string> written{makeCsvLine(keys)};
    for (const auto& row : rows)
        written.push_back(makeCsvLine(row));
    // Escaping has to come before the final join, or the breaks between rows would be escaped too.
    // A row with the cells "1" and "a", line break, "b" is written as 1,a\nb on one line.
    for (auto& line : written)
        line = Vantor::Common::replaceString(line, LINE_SEPARATOR, ESCAPED_LINE_BREAK);
    return Vantor::Common::joinStrings(written, LINE_SEPARATOR);
}

bool CsvData::save() {
    const std::string path = savedCopyPath(fileName);
    if (saveBlocked) {
        ember::log("CsvData: %s is not saved: the damaged copy there could not be kept aside", path.c_str());
        return false;
    }
    std::string text = toText();
    // An empty onDisk equals no text, so a table read from the default is written at its first
    // save even if nothing was changed.
    if (onDisk == text) return true;
    const std::string error = ember::SafeFile::replace(path, text, syncToDisk);
    if (!error.empty()) {
        ember::log("CsvData: could not save %s (%s); the earlier copy is kept", path.c_str(), error.c_str());
        return false;
    }
    // Updated only after a successful write; after a failure the old record stays, so the next
    // save does not mistake the unsaved text for stored text.
    onDisk = std::move(text);
    return true;
}

void CsvData::output() const {
    ember::log("%s", fileName.c_str());
    ember::log("%s", makeCsvLine(keys).c_str());
    // Rows are logged without escaping, so a line break inside a cell shows as a real one.
    for (const auto& row : rows)
        ember::log("%s", makeCsvLine(row).c_str());
}

bool CsvData::keepSavedCopyAside(const std::string& reason) {
    const std::string path = savedCopyPath(fileName);
    std::string error;
    const std::string aside = ember::SafeFile::keepAside(path, error);
    if (aside.empty()) {
        ember::log("CsvData: the saved copy %s cannot serve (%s) and could not be kept aside (%s)",
                   path.c_str(), reason.c_str(), error.c_str());
        return false;
    }
    // The remembered bytes no longer lie at the save path. If they were kept, saving an unchanged
    // table would be skipped and leave no file there.
    onDisk.reset();
    ember::log("CsvData: the saved copy %s cannot serve (%s); kept as %s, reading the default", path.c_str(),
               reason.c_str(), aside.c_str());
    return true;
}

std::string CsvData::savedCopyPath(const std::string& fileName) {
    // No separator is inserted, so the writable path has to end with its own.
    return ember::FileUtils::getInstance()->getWritablePath() + fileName;
}
