#pragma once

#include <string>
#include <vector>

#include "Objects/CodeInput.h"

namespace ember {
class ImageView;
}  // namespace ember

// The picture lock of the exit door: each tap on a slot shows the next of the four pictures.
class DoorInput : public CodeInput {
public:
    // The pictures a slot can show.
    enum class IconType { CAT = 0, DOG = 1, GRANDMOTHER = 2, GRANDFATHER = 3 };

    static constexpr const char* LAYER_NAME = "DoorInput.csb";

    // Start picture of each of the four slots.
    static const std::vector<IconType> DEFAULT_FILENAMES;
    // The pictures that open the lock.
    static const std::vector<IconType> CORRECT_FILENAMES;
    // The pictures the slots show now (memory only).
    static std::vector<IconType> currentFileNames;

    DoorInput() : CodeInput(ProgressManager::ConditionType::DOOR_INPUT) {}
    static DoorInput* create();
    // Slot i is the image view named i + 1.
    bool init() override;

    // The picture file of an icon; "" (logged) for a number that is no icon.
    static std::string getFileName(int icon);

private:
    // Shows the slot's current picture, with the icon as its tag, and lets a tap turn it on.
    void setupButton(ember::ImageView* slot, size_t index);

    bool isEntryCorrect() const override { return currentFileNames == CORRECT_FILENAMES; }
};
