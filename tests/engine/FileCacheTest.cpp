/*
 * Checks a cache that keeps loaded files in memory up to a byte bound and loads a file again when
 * its stamp on disk has changed. The get() helper passes a loader that counts its calls, so the
 * tests tell a hit from a miss by the counter and not only by the text. Files live in a scratch
 * folder that goes away with the fixture.
 */
#include "ember/FileCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "EngineIoFixture.h"

namespace ember {
namespace {

namespace fs = std::filesystem;

class FileCacheTest : public ::testing::Test {
protected:
    std::string write(const std::string& name, const std::string& text) {
        const std::string path = scratch_.file(name);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        return path;
    }

    // The cached text of the file, counting the reads.
    std::string get(FileCache<std::string>& cache, const std::string& path) {
        // The loader runs only when the cache has no valid copy, which is what makes reads_ a
        // count of misses. An empty result stands for a file that cannot be had.
        const auto value = cache.get(path, [this](const std::string& file) {
            ++reads_;
            std::ifstream in(file, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        });
        return value ? *value : "(none)";
    }

    test::ScratchFolder scratch_;
    int reads_ = 0;
};

TEST_F(FileCacheTest, AnUnchangedFileIsReadOnceAndAnyChangeOfItsStampReadsItAgain) {
    FileCache<std::string> cache(1024);
    const std::string path = write("a.csb", "first");
    EXPECT_EQ(get(cache, path), "first");
    EXPECT_EQ(get(cache, path), "first");
    EXPECT_EQ(reads_, 1);

    struct Change {
        const char* what;
        std::function<void()> make;
        const char* expected;
    };
    // The changes run in order on the same path, each starting from what the last one left. From
    // "second!" on every text is 7 bytes long, so the size alone gives nothing away.
    const Change changes[] = {
        {"another size", [&] { write("a.csb", "second!"); }, "second!"},
        {"the same size, right after it was read", [&] { write("a.csb", "SECOND!"); }, "SECOND!"},
        {"the same size, the time it was read at put back",
         [&] {
             const auto time = fs::last_write_time(path);
             write("a.csb", "third!!");
             // Size and modification time now both match the cached copy, so the stamp has to hold
             // more than these two for the change to be seen.
             fs::last_write_time(path, time);
         },
         "third!!"},
        {"replaced by a rename", [&] { fs::rename(write("b.csb", "fourth!"), path); }, "fourth!"},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        const int before = reads_;
        change.make();
        EXPECT_EQ(get(cache, path), change.expected);
        EXPECT_EQ(reads_, before + 1);
    }
    fs::remove(path);
    EXPECT_EQ(get(cache, path), "(none)");
    // Asking for a file that is gone also drops its old copy, so no bytes stay counted.
    EXPECT_EQ(cache.bytes(), 0u);
}

TEST_F(FileCacheTest, KeptFilesStayWithinTheBoundLeastRecentlyUsedGoingFirst) {
    const std::string a = write("a", "aaaa");
    const std::string b = write("b", "bbbb");
    const std::string c = write("c", "cccc");
    // Both ways round, so that no order of the paths themselves can pass for the right one.
    for (const auto& [first, second] : {std::pair(a, b), std::pair(b, a)}) {
        SCOPED_TRACE(first);
        // Two files of 4 bytes fit into 10; a third would make 12, so one has to go and 8 bytes
        // remain.
        FileCache<std::string> cache(10);
        reads_ = 0;
        get(cache, first);
        get(cache, second);
        get(cache, c);  // the first goes
        EXPECT_EQ(cache.bytes(), 8u);
        get(cache, second);
        // Still three reads: the second file was kept, and this hit makes it more recently used
        // than c.
        EXPECT_EQ(reads_, 3);
        get(cache, first);  // c goes: used longest ago, though made last
        get(cache, second);
        EXPECT_EQ(reads_, 4);
        get(cache, c);
        EXPECT_EQ(reads_, 5);
    }
    FileCache<std::string> cache(10);
    const std::string big = write("big", "too large a file");
    get(cache, big);
    get(cache, big);
    // The last round left the counter at 5, and both requests for the 16-byte file had to read it,
    // which gives 7.
    EXPECT_EQ(reads_, 7) << "a file over the bound is never kept";
    EXPECT_EQ(cache.bytes(), 0u);
}

}  // namespace
}  // namespace ember
