#include "Objects/FusumaKokeshi.h"

const std::vector<FusumaKokeshi::ColorType> FusumaKokeshi::DEFAULT_COLOR_TYPES{
    ColorType::BLUE, ColorType::RED, ColorType::PURPLE, ColorType::GREEN, ColorType::YELLOW};
std::vector<FusumaKokeshi::ColorType> FusumaKokeshi::currentColorTypes = FusumaKokeshi::DEFAULT_COLOR_TYPES;
