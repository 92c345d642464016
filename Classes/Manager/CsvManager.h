#pragma once

#include <string>
#include <vector>

#include "ember/Node.h"
#include "ember/RefMap.h"

class CsvData;

// The table cache: loads each CSV table once, at its first request, and keeps it for the whole run.
// Of a saved copy of one of the game's tables only the progress serves (see SavedProgress): its flags
// on the default's rows. A copy whose progress cannot be read is kept aside under a new name and the
// default is read.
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

    // Why a saved copy of one of the game's tables cannot serve beside its default, or "" when it can
    // (SavedProgress::whyUnusable). Tables of other names always serve.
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
