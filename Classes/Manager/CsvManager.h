#pragma once

#include <string>
#include <vector>

#include "ember/Node.h"
#include "ember/RefMap.h"

class CsvData;

// The table cache: loads each CSV table once, at its first request, and keeps it for the whole run.
// A saved copy that cannot serve the game (a column it reads is missing, or the rows the managers find
// by position are not there in id order) is kept aside under a new name and the default is read.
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
    // Writes every cached table, in the order they were loaded.
    void saveAll();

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
