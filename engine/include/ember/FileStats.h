#pragma once

#include <cstdint>

namespace ember {

/// How many files the game has saved to the writable folder and how many flushes to the disk those
/// saves made, since the process started or the last reset. SafeFile counts; benchmarks read.
class FileStats {
public:
    /// The two counts at one moment.
    struct Counts {
        std::uint64_t saves = 0;
        std::uint64_t syncs = 0;
    };

    /// One file replaced whole.
    static void countSave();
    /// One flush of a file or a folder to the disk.
    static void countSync();
    static Counts get();
    static void reset();

private:
    static Counts counts_;
};

}  // namespace ember
