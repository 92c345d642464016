#include "Objects/FusumaKokeshi.h"

#include "ember/Create.h"

const std::vector<FusumaKokeshi::ColorType> FusumaKokeshi::DEFAULT_COLOR_TYPES{
    ColorType::BLUE, ColorType::RED, ColorType::PURPLE, ColorType::GREEN, ColorType::YELLOW};
const std::vector<FusumaKokeshi::ColorType> FusumaKokeshi::CORRECT_COLOR_TYPES{
    ColorType::GREEN, ColorType::RED, ColorType::YELLOW, ColorType::BLUE, ColorType::PURPLE};
std::vector<FusumaKokeshi::ColorType> FusumaKokeshi::currentColorTypes = FusumaKokeshi::DEFAULT_COLOR_TYPES;

FusumaKokeshi* FusumaKokeshi::create() {
    return ember::createWith<FusumaKokeshi>();
}

bool FusumaKokeshi::init() {
    return initWithLayerName(LAYER_NAME) && loadAndShow();
}
