#pragma once

#include <string>
#include <vector>

#include "ember/Node.h"
#include "ember/RefMap.h"

class CsvData;

// The table cache: loads each CSV table once, at its first request, and keeps it for the whole run.
// A saved copy serves only when the game's own writer could have written it (see whyCannotServe); any
// other is kept aside under a new name and the default is read.
class CsvManager : public ember::Node {
public:
    // The one cache, created on first use.
    static CsvManager* getInstance();
    // Tests only: drops the cache so the next getInstance loads afresh. Drop the managers that hold
    // handles first.
    static void destroyInstance();

    bool init() override;

    // The cached table of that file, loaded on its first request.
    CsvData* getCsvData(const std::string& fileName);
    // Loads the table and enters it in the cache.
    CsvData* createCsvData(const std::string& fileName);
    // Writes every cached table, in the order they were loaded; a table whose saved copy already holds
    // its bytes writes nothing.
    void saveAll();

    // Why a saved copy of one of the game's tables cannot serve in place of its default, or "" when it
    // can: it serves only when it has the columns the game reads, every row has a cell for every
    // column, every flag the game reads is "0" or "1", and its ids are the default's ids in the
    // default's order with nothing after them but the empty row of a final line break. A default
    // without rows (it cannot be read) leaves the ids unchecked. Tables of other names always serve.
    static std::string whyCannotServe(const CsvData& saved, const CsvData& defaults);

    // The table operations by file name; each answers true.
    bool save(const std::string& fileName);
    bool addValue(const std::string& fileName, const std::vector<std::string>& row);
    bool removeValue(const std::string& fileName, const std::string& id);
    bool setValue(const std::string& fileName, const std::string& id, const std::string& column,
                  const std::string& value);

private:
    // Kept as the place for start-up checks; there are none.
    void errorCheck() {}

    ember::RefMap<CsvData> cache;
};
