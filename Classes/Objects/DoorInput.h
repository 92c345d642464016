#pragma once

#include <vector>

// The picture lock of the exit door; its close-up comes with its own issue.
class DoorInput {
public:
    // The pictures a slot can show.
    enum class IconType { CAT = 0, DOG = 1, GRANDMOTHER = 2, GRANDFATHER = 3 };

    // Start picture of each of the four slots.
    static const std::vector<IconType> DEFAULT_FILENAMES;
    // The pictures the slots show now (memory only).
    static std::vector<IconType> currentFileNames;
};
