// Speed of the table layer on the pack's default tables: saving all three changed, and choosing the hint.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchFolder.h"
#include "Common/CsvData.h"
#include "Data/Hint.h"
#include "Manager/CsvManager.h"
#include "Manager/ProgressManager.h"
#include "ember/AutoreleasePool.h"
#include "ember/FileUtils.h"
#include "ember/Log.h"

namespace {

// The pack's defaults as resources and a fresh writable folder, with the log silenced.
class PackTables {
public:
    PackTables() {
        auto* files = ember::FileUtils::getInstance();
        files->setResourceRoot(std::string(SUMIRO_RES_DIR) + "/CsvData");
        files->setWritablePath(folder.path());
        ember::setLogSink([](const std::string&) {});
        for (const char* name : {"Item.csv", "Condition.csv", "Hint.csv"})
            CsvManager::getInstance()->getCsvData(name);
    }
    ~PackTables() {
        ProgressManager::destroyInstance();
        CsvManager::destroyInstance();
        ember::AutoreleasePool::getInstance()->drainAll();
        ember::setLogSink({});
        ember::FileUtils::getInstance()->setWritablePath("");
    }
    PackTables(const PackTables&) = delete;
    PackTables& operator=(const PackTables&) = delete;

    // Marks every item, condition and the given hints so that the chain reaches its last row.
    static void solveEverything() {
        auto* cache = CsvManager::getInstance();
        for (const char* name : {"Item.csv", "Condition.csv"}) {
            CsvData* table = cache->getCsvData(name);
            for (const auto& id : table->getValues("id")) {
                for (const char* column : {"isGet", "isUse", "isComplate"}) {
                    if (table->getValue(id, column) == "0") table->setValue(id, column, "1");
                }
            }
        }
    }

private:
    BenchFolder folder;
};

// Each round changes one flag in every table, since a table whose saved copy holds its bytes writes
// nothing.
void saveAll(benchmark::State& state, bool sync) {
    PackTables tables;
    CsvData::setSyncToDisk(sync);
    auto* cache = CsvManager::getInstance();
    const std::pair<const char*, const char*> flags[] = {
        {"Item.csv", "isGet"}, {"Condition.csv", "isComplate"}, {"Hint.csv", "isOpen"}};
    bool set = false;
    for (auto _ : state) {
        set = !set;
        for (const auto& [name, column] : flags) {
            CsvData* table = cache->getCsvData(name);
            table->setValue(table->getIds().front(), column, set ? "1" : "0");
        }
        cache->saveAll();
    }
    CsvData::setSyncToDisk(true);
}

void getHint(benchmark::State& state, bool solved) {
    PackTables tables;
    if (solved) PackTables::solveEverything();
    auto* progress = ProgressManager::getInstance();
    for (auto _ : state) {
        benchmark::DoNotOptimize(progress->getHint());
        ember::AutoreleasePool::getInstance()->drain();  // the end of the frame
    }
}

BENCHMARK_CAPTURE(saveAll, without_fsync, false)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(saveAll, with_fsync, true)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(getHint, fresh_game, false)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(getHint, whole_chain, true)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
