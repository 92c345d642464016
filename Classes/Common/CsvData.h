#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ember/Node.h"

// One CSV table in memory: lookups by id and column name, cell writes, and saving to the writable folder.
// Format: "\n" between lines ("\r" dropped on reading), "," between cells with no quoting, backslash-n
// for a line break inside a cell, first line the column names, first cell of a row its id (compared as
// text). A saved copy in the writable folder is read in preference to the default in the search paths;
// one that is there but cannot be read, or holds more than savedCopyBound, is kept aside, or else never
// written over.
class CsvData : public ember::Node {
public:
    using Row = std::vector<std::string>;
    // A row keyed by column name; where the header names a column twice the first pairing wins.
    using RowMap = std::map<std::string, std::string>;

    // A table loaded from the saved copy or else the default; owned by the caller (not autoreleased).
    static CsvData* create(const std::string& fileName);
    // The same with the default's text already read (defaultText), so that the caller reads it once.
    static CsvData* create(const std::string& fileName, const std::string& packText);
    // A table loaded from the default copy alone, for when the saved copy cannot serve.
    static CsvData* createFromDefault(const std::string& fileName);
    // A table parsed from text already read; fileName names it in messages and in save.
    static CsvData* createWithText(const std::string& fileName, const std::string& text);

    // Reads the saved copy or else the default and builds the header and rows.
    // Temporary files that a save cut short left in the writable folder are removed first.
    bool initWithFileName(const std::string& fileName);
    bool initWithFileName(const std::string& fileName, const std::string& packText);
    // Builds the header and rows from text already read, in one pass over it.
    bool initWithText(const std::string& fileName, const std::string& text);

    // The row map of the first row with this id; an empty map and a log line when there is none.
    RowMap getByID(const std::string& id) const;
    // The cell of that row and column; the empty text when either is missing.
    std::string getValue(const std::string& id, const std::string& column) const;
    // The length in bytes of getValue.
    std::size_t getValueCount(const std::string& id, const std::string& column) const;
    // The ids of the rows in row order, leaving out every id that is not a whole number (such as the
    // empty one of the row that a final line break adds): the ids the game's readers go through.
    std::vector<std::string> getIds() const;
    // That column's cell of every row in row order (empty when the header lacks the column).
    std::vector<std::string> getValues(const std::string& column) const;
    // The row maps of every row whose cell in that column equals value.
    std::vector<RowMap> getValues(const std::string& column, const std::string& value) const;
    std::vector<RowMap> getValues(const std::string& column, int value) const;
    // The row map of the last row; an empty map when there are no rows.
    RowMap getLastValue() const;
    // The row map of every row in row order.
    std::vector<RowMap> getAllValues() const;
    // The column names of the header.
    const std::vector<std::string>& getKeys() const { return keys; }
    // The data rows as read, each with the cells it has.
    const std::vector<Row>& getRows() const { return rows; }
    // Puts this header and these rows in place of the ones read; the table still stands for the copy
    // it was read from, so a save writes only when the bytes differ from that copy.
    void replaceContent(std::vector<std::string> header, std::vector<Row> rows);
    // The number of data rows.
    int getCount() const { return static_cast<int>(rows.size()); }
    // The index of the first row with this id, or -1.
    int getIndexByID(const std::string& id) const;
    // The index of the first column with this name, or -1 after a log line and an assertion.
    int checkColumnNumber(const std::string& column) const;

    // Appends the row as it is.
    void addValue(const Row& row);
    // Writes one cell in memory; a short row is padded with empty cells first. An unknown id or
    // column logs and changes nothing.
    void setValue(const std::string& id, const std::string& column, const std::string& value);
    void setValue(const std::string& id, const std::string& column, int value);
    // Replaces the whole first row with this id; nothing when there is none.
    void setValue(const std::string& id, const Row& row);
    // Removes the first row with this id; nothing when there is none.
    void removeValue(const std::string& id);
    // Removes every row whose cell in that column equals value.
    void removeValue(const std::string& column, const std::string& value);
    void removeValue(const std::string& column, int value);
    // Removes every data row; the header stays.
    void resetValue() {
        rows.clear();
        rowsChanged();
    }

    // The cell at that index of a row; the empty text past the row's end.
    static std::string cellAt(const Row& row, int index);
    // Whether a cell is a whole number, as every id of the game's tables is.
    static bool isNumber(const std::string& cell);
    // A list cell split on "|" (always at least one entry), and a list joined back.
    static std::vector<std::string> getNestData(const std::string& cell);
    static std::string convertNestDataToString(const std::vector<std::string>& list);
    // A line split on ",", and cells joined with ",".
    static std::vector<std::string> subCsvLine(const std::string& line);
    static std::string makeCsvLine(const std::vector<std::string>& cells);

    // The exact bytes that save writes: header and rows, no line break after the last line.
    std::string toText() const;
    // Writes the table to the writable folder through a temporary file renamed over the saved copy, so
    // a failure at any point leaves the earlier copy whole. Writes nothing when the saved copy already
    // holds these bytes from the last read or save. Logs and returns false on failure.
    bool save();
    // Logs the file name, the header line and every row line.
    void output() const;

    // Moves the saved copy aside to a free name beside it so that nothing is lost, logging why and where;
    // false (logged) when it cannot move.
    bool keepSavedCopyAside(const std::string& reason);
    // From now on save writes nothing and logs: the file in the writable folder is a damaged copy that
    // could not be kept aside.
    void blockSaving() { saveBlocked = true; }
    // Whether the table was read from the saved copy in the writable folder.
    bool isSavedCopy() const { return savedCopy; }
    const std::string& getFileName() const { return fileName; }
    // Where the saved copy of a table lives: the writable folder followed by the file name.
    static std::string savedCopyPath(const std::string& fileName);
    // The default copy's text from the search paths, without a log line; empty when it cannot be read.
    static std::string defaultText(const std::string& fileName);
    // The most bytes a saved copy may hold, for a default of that size: four times its size, and at
    // least 64 KiB. The writer's copies have the default's cells, so they stay far below it.
    static std::size_t savedCopyBound(std::size_t defaultSize);

    // Whether save flushes the file and the folder to the disk (on by default; benchmarks turn it off).
    static void setSyncToDisk(bool enabled) { syncToDisk = enabled; }

private:
    static CsvData* make(bool initialised, CsvData* table);
    // Splits the text into the header's cells and the rows' cells, in one pass over it.
    static void parse(const std::string& text, Row& header, std::vector<Row>& body);
    // Whether the saved copy could be read (within the bound for a default of that size); its bytes
    // are then in onDisk.
    bool readSavedCopy(std::size_t defaultSize);
    // The default copy's text, logged as the one read.
    std::string readDefault() const;
    RowMap rowMap(const Row& row) const;
    void logMissingId(const std::string& id) const;
    // Drops the id index after a change to the rows' order or ids; the next lookup rebuilds it.
    void rowsChanged();

    static bool syncToDisk;

    int columnCount = 0;
    std::string fileName;
    std::vector<std::string> keys;
    std::vector<Row> rows;
    bool savedCopy = false;
    bool saveBlocked = false;
    // The bytes the saved copy holds, as last read or saved; none when unknown or absent.
    std::optional<std::string> onDisk;
    // The first row of each id, built on the first lookup after a change.
    mutable std::unordered_map<std::string, int> firstRowOfId;
    mutable bool indexed = false;
};
