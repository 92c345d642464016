/*
 * Counts saves and syncs in one static total; get() returns a copy that later counts don't alter.
 */
#include "ember/FileStats.h"

namespace ember {

FileStats::Counts FileStats::counts_;

void FileStats::countSave() {
    ++counts_.saves;
}

void FileStats::countSync() {
    ++counts_.syncs;
}

FileStats::Counts FileStats::get() {
    return counts_;
}

void FileStats::reset() {
    counts_ = Counts();
}

}  // namespace ember
