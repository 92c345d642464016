#include "Objects/DoorInput.h"

const std::vector<DoorInput::IconType> DoorInput::DEFAULT_FILENAMES{
    IconType::CAT, IconType::DOG, IconType::GRANDMOTHER, IconType::GRANDFATHER};
std::vector<DoorInput::IconType> DoorInput::currentFileNames = DoorInput::DEFAULT_FILENAMES;
