#pragma once

#include <string>
#include <vector>

#include "ember/Node.h"
#include "ember/RefMap.h"
#include "ember/RefVector.h"

class Condition;
class Hint;

// The keeper of progress beyond the item bar: the conditions of "Condition.csv", the choice and unlocking
// of the current hint, the two resets, and the open panels of the nine sliding-panel groups (memory only).
class ProgressManager : public ember::Node {
public:
    // The progress conditions, the rows of "Condition.csv", named after what completes them.
    enum class ConditionType : int {
        TUTORIAL = 2001,
        GAME_CLEAR = 2002,
        MINI_GAME_1 = 2003,
        MINI_GAME_2 = 2004,
        DOOR_INPUT = 2005,
        DOOR = 2006,
        KOKESHI_SHELF = 2007,
        TISSUE = 2008,
        DARUMA_INPUT = 2009,
        DARUMA = 2010,
        CLOCK_INPUT = 2011,
        CLOCK = 2012,
        FUSUMA_KOKESHI = 2013,
        FUSUMA_KOKESHI_OPEN = 2014,
        FUSUMA_UCHIWA_INPUT = 2015,
        MINI_FUSUMA_VIEW = 2016,
        MINI_FUSUMA = 2017,
        ALTAR_VIEW = 2018,
        ALTAR_INPUT = 2019,
        UNUSED = 2020,
        INCENSE_1 = 2021,
        INCENSE_2 = 2022,
        INCENSE_3 = 2023,
        FIRE_HYDRANT = 2024,
        FIRE_HYDRANT_ALARM = 2025,
        CONCENT = 2026,
        CALENDER_FURIN = 2027,
        CALENDER_HYOTTOKO = 2028,
        FURIN_INPUT = 2029,
        HYOTTOKO_INPUT = 2030,
        CONCENT_INPUT = 2031,
        FAN_DRAWER_GAME_2 = 2032,
        FAN_DRAWER_GAME_1 = 2033,
        CYLINDER = 2034,
        FIRE_HYDRANT_INPUT = 2035,
        PICTURE = 2036,
        INCENSE_PLACED = 2037,
    };

    // The sliding-panel groups; a group's value is its number times 100 plus its open-panel bits.
    enum class FusumaType : int {
        TV = 1,
        KOKESHI = 2,
        CLOCK = 3,
        DARUMA = 4,
        FAN = 5,
        MINI_TOP = 6,
        MINI_BOTTOM = 7,
        CALENDER = 8,
        TV_WALL = 9,
    };

    // The one manager, created on first use.
    static ProgressManager* getInstance();
    // Tests only: drops the manager so the next getInstance starts afresh.
    static void destroyInstance();

    bool init() override;

    // The condition of that id; an id the table does not hold at its place is logged and answered by a
    // handle of that id, which reads as the table says (a missing row as complete).
    Condition* getCondition(ConditionType type);
    // Completes the condition and saves every table.
    void complateCondition(ConditionType type);

    // The current hint: the first row of "Hint.csv" none of whose markers holds, else the last row;
    // null when the table has no rows.
    Hint* getHint();
    // Unlocks the current hint, shows it on the current scene layer and saves; nothing without hints.
    void provideIncentive();

    // New game: closes every panel, resets the lock entries, clears every flag of the three tables,
    // saves and logs the tables.
    void resetAllData();
    // Puts the lock entries back to their start lists: what the puzzles' inputs hold and the TV's
    // screws, which live for the process outside the tables.
    static void resetLockEntries();
    // Start of the bonus hunt: closes every panel and clears "isGet" of the bonus items, then saves.
    void resetGingerBread();

    // Stores the open-panel bits of a group.
    void setFusumaValue(FusumaType type, int bits);
    // The open-panel bits of a group (0 for a group that does not exist).
    int getFusumaVlaue(FusumaType type) const;
    // Whether panel bit of a group is open.
    bool getFusumaFlg(FusumaType type, int bit) const;
    // "fusuma" + the group's value + ".png", also logged ("" for a group that does not exist).
    std::string getFusumaFileName(FusumaType type) const;

private:
    // Whether an entry of a hint's list holds: an item got (key "isGet") or used, a condition complete,
    // or a hint unlocked.
    static bool markerHolds(const std::string& id, const std::string& key);
    static bool isObsolete(const Hint& hint);
    // Adds the hint's view to the current scene layer; logs when there is no layer to show it on.
    static void showHint(Hint* hint);
    void closeAllPanels();
    // The index of a group's value, or -1 (logged) for a type outside 1 to 9.
    static int fusumaIndex(FusumaType type);

    ember::RefVector<Condition> conditions;
    std::vector<int> fusumaValues;
    ember::RefMap<Condition> strayConditions;  // handles for ids that have no row at their place
};
