/*
 * Shows an item picture that switches between a closed and an open image on each tap, built on the
 * picture loading of its base class.
 */
#include "Screens/Senkou.h"

#include "ember/Create.h"

Senkou* Senkou::createWithItemType(ItemManager::ItemType type) {
    return ember::createWithInit<Senkou>(&Senkou::initWithItemType, type);
}

bool Senkou::initWithItemType(ItemManager::ItemType type) {
    itemType = type;
    // Runs ItemLayer::init, so the picture takes touches.
    if (!initWithFile(ItemManager::getItemFileName(type))) return false;
    setWidgetEvent(this, [this](ember::Ref*) {
        using Pictures = ItemManager::fileName;
        // The loaded file name is the only state, so any other picture ignores taps.
        if (getTextureFile() == Pictures::INSENCE_STICKER_CLOSE) {
            loadTexture(Pictures::INSENCE_STICKER_OPEN);
        } else if (getTextureFile() == Pictures::INSENCE_STICKER_OPEN) {
            loadTexture(Pictures::INSENCE_STICKER_CLOSE);
        }
    });
    return true;
}
