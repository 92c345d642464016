// Feeds arbitrary saved copies of the three tables to the game as it loads them at start: the
// managers read them (a copy whose progress cannot be read is kept aside), every item, condition and
// hint is read, progress is made and saved, and the game starts again from what it saved.
//
// Input: the saved copies of Item.csv, Condition.csv and Hint.csv in that order, separated by NUL
// bytes. A table whose part is missing (fewer separators) has no saved copy; an empty part is an
// empty saved copy.
//
// What must hold: a copy that serves gives the default's rows and cells, but for the flag cells of
// the ids it holds, which are its own; a saved copy that the game did not read is still in the data
// folder byte for byte; and what the game saved serves the next start unchanged: nothing more is kept
// aside, and every flag reads as it did before.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "App/ProcessState.h"
#include "Check.h"
#include "Common/CsvData.h"
#include "Data/Condition.h"
#include "Data/CsvConstants.h"
#include "Data/Hint.h"
#include "Data/Item.h"
#include "Manager/CsvManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "ScratchFolder.h"
#include "SilentLog.h"
#include "ember/AutoreleasePool.h"
#include "ember/FileUtils.h"

namespace {

using fuzz::check;

using CsvConstants::Keys::ID;
namespace FileName = CsvConstants::FileName;

const char* const TABLES[] = {FileName::ITEM, FileName::CONDITION, FileName::HINT};
// The flag columns of each table, in the order of TABLES.
const std::vector<std::string> FLAGS[] = {
    {CsvConstants::Keys::Item::IS_GET, CsvConstants::Keys::Item::IS_USE},
    {CsvConstants::Keys::Condition::IS_COMPLATE},
    {CsvConstants::Keys::Hint::IS_OPEN},
};
constexpr int FIRST_ITEM = 1001;
constexpr int LAST_ITEM = 1108;
constexpr int FIRST_CONDITION = 2001;
constexpr int LAST_CONDITION = 2037;

const ScratchFolder& dataFolder() {
    static const ScratchFolder folder("sumiro-fuzz-saved-game");
    return folder;
}

// A new start of the game: the managers forget every table and read the data folder afresh.
void restartGame() {
    ProcessState::reset();
    fuzz::silenceLog();
}

// The parts of the input between NUL bytes, at most one for each table.
std::vector<std::string_view> savedCopies(std::string_view input) {
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < std::size(TABLES)) {
        const std::size_t end = input.find('\0');
        if (end == std::string_view::npos) break;
        parts.push_back(input.substr(0, end));
        input.remove_prefix(end + 1);
    }
    parts.push_back(input);
    return parts;
}

// Everything the game reads of its progress, as text, for comparing two starts.
std::string progress() {
    std::string read;
    auto* items = ItemManager::getInstance();
    for (int id = FIRST_ITEM; id <= LAST_ITEM; ++id) {
        const Item* item = items->getItem(static_cast<ItemManager::ItemType>(id));
        read += item->isGet() ? 'g' : '-';
        read += item->isUse() ? 'u' : '-';
    }
    auto* progress = ProgressManager::getInstance();
    for (int id = FIRST_CONDITION; id <= LAST_CONDITION; ++id)
        read +=
            progress->getCondition(static_cast<ProgressManager::ConditionType>(id))->isComplate() ? 'c' : '-';
    for (const auto& id : CsvManager::getInstance()->getCsvData(FileName::HINT)->getValues(ID)) {
        const Hint* hint = Hint::createWithId(id);
        read += "\n" + id + (hint->isOpen() ? " open " : " closed ") + hint->getHintText();
        for (const auto& marker : hint->getConditionIds())
            read += " " + marker;
        for (const auto& key : hint->getConditionKeys())
            read += " " + key;
    }
    const Hint* current = progress->getHint();
    read += "\ncurrent " + (current ? current->getId() : std::string("none"));
    ember::AutoreleasePool::getInstance()->drain();
    return read;
}

// A bit of play: an item picked up, the tutorial seen, the bonus hunt restarted (which saves),
// and a hint unlocked (which saves).
void play() {
    ItemManager::getInstance()->getItem(ItemManager::KOKESHI)->obtainItem();
    auto* progress = ProgressManager::getInstance();
    progress->getCondition(ProgressManager::ConditionType::TUTORIAL)->complate();
    progress->resetGingerBread();
    progress->provideIncentive();
    ember::AutoreleasePool::getInstance()->drain();
}

// The cell the table must read at that row and column when the copy serves: a flag of an id the copy
// holds is the copy's, every other cell the default's.
std::string expectedCell(const CsvData& copy, const CsvData& pack, int row, int column,
                         const std::vector<std::string>& flags) {
    const CsvData::Row& packRow = pack.getRows()[row];
    const std::string& name = pack.getKeys()[column];
    const bool flag = std::find(flags.begin(), flags.end(), name) != flags.end();
    if (flag && copy.getIndexByID(packRow.front()) >= 0) return copy.getValue(packRow.front(), name);
    return CsvData::cellAt(packRow, column);
}

void checkServes(std::size_t table, std::string_view bytes) {
    const CsvData* loaded = CsvManager::getInstance()->getCsvData(TABLES[table]);
    if (!loaded->isSavedCopy()) return;
    CsvData* copy = CsvData::createWithText(TABLES[table], std::string(bytes));
    CsvData* pack = CsvData::createWithText(TABLES[table], CsvData::defaultText(TABLES[table]));
    check(loaded->getKeys() == pack->getKeys() && loaded->getCount() == pack->getCount());
    for (int row = 0; row < pack->getCount(); ++row) {
        for (int column = 0; column < static_cast<int>(pack->getKeys().size()); ++column) {
            const std::string read = CsvData::cellAt(loaded->getRows()[row], column);
            check(read == expectedCell(*copy, *pack, row, column, FLAGS[table]));
        }
    }
    copy->release();
    pack->release();
}

bool holdsBytes(const std::map<std::string, std::string>& files, std::string_view bytes) {
    for (const auto& [name, held] : files) {
        if (held == bytes) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    auto* files = ember::FileUtils::getInstance();
    files->setResourceRoot(SUMIRO_RES_DIR);
    files->addSearchPath("CsvData");
    files->setWritablePath(dataFolder().path());
    CsvData::setSyncToDisk(false);  // a crash of the fuzzer need not survive a power cut
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ScratchFolder& folder = dataFolder();
    restartGame();
    folder.clear();
    const auto copies = savedCopies(std::string_view(reinterpret_cast<const char*>(data), size));
    for (std::size_t i = 0; i < copies.size(); ++i)
        folder.write(TABLES[i], copies[i]);
    for (std::size_t i = 0; i < copies.size(); ++i)
        checkServes(i, copies[i]);

    play();
    const std::string saved = progress();
    const auto savedFiles = folder.files();
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const bool read = CsvManager::getInstance()->getCsvData(TABLES[i])->isSavedCopy();
        check(read || copies[i].empty() || holdsBytes(savedFiles, copies[i]));
    }

    restartGame();
    check(progress() == saved);
    check(folder.files() == savedFiles);
    return 0;
}
