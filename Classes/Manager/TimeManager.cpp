/*
 * Turns seconds since 1970 into local-time text with strftime and back with strptime and mktime.
 * getCurrentTime and diffCurrentTime both take now from getCurrentTimeForInteger, so a replaced
 * clock affects them alike. toString writes into one member buffer and returns a copy, so calls on
 * the shared manager must not overlap across threads.
 */
#include "Manager/TimeManager.h"

#include <time.h>  // localtime_r, strptime

#include <iostream>

#include "ember/Log.h"

namespace {
constexpr char kParseFailed[] = "文字列からUnixTimeへの変換に失敗しました";
}  // namespace

TimeManager* TimeManager::getInstance() {
    static TimeManager* instance = [] {
        TimeManager* manager = create();
        manager->retain();  // lives for the whole run
        return manager;
    }();
    return instance;
}

TimeManager* TimeManager::create() {
    auto* manager = new TimeManager();
    if (!manager->init()) {
        manager->release();
        return nullptr;
    }
    manager->autorelease();
    return manager;
}

std::string TimeManager::getCurrentTime(const std::string& format) {
    return toString(getCurrentTimeForInteger(), format);
}

std::string TimeManager::toString(std::time_t seconds, const std::string& format) {
    std::tm local{};
    if (!localtime_r(&seconds, &local)) {
        ember::log("TimeManager: %lld seconds is no local time", static_cast<long long>(seconds));
        return "";
    }
    const std::size_t length = std::strftime(buffer, BUFFER_SIZE, format.c_str(), &local);
    // 0 also means the buffer's contents are undefined.
    if (length == 0 && !format.empty()) {
        ember::log("TimeManager: \"%s\" gives more than %zu characters", format.c_str(), BUFFER_SIZE - 1);
    }
    return std::string(buffer, length);
}

std::time_t TimeManager::toUnixTime(const std::string& text, const std::string& format) const {
    // Fields the format leaves out stay zero: a text with only hours and minutes yields a moment
    // at the end of 1899, not today.
    std::tm local{};
    // Let the time zone say whether summer time applies, so the text of toString reads back as
    // the same time.
    local.tm_isdst = -1;
    // Only a null result counts as a mismatch; text left over after the format is ignored. The 0
    // for a mismatch is also what the start of 1970 gives.
    if (!strptime(text.c_str(), format.c_str(), &local)) {
        std::cout << kParseFailed << std::endl;
        return 0;
    }
    return std::mktime(&local);
}

std::time_t TimeManager::diffCurrentTime(std::time_t seconds) const {
    // With now at 1000, a time of 940 gives 60 and 1060 gives -60.
    return static_cast<std::time_t>(std::difftime(getCurrentTimeForInteger(), seconds));
}

std::time_t TimeManager::getCurrentTimeForInteger() const {
    return clock ? clock() : std::time(nullptr);
}
