/*
 * A node sized from its picture file: initWithFile keeps the name and takes the content size from
 * PictureManifest, and the anchor point starts at the centre.
 */
#include "ember/Sprite.h"

#include "ember/Create.h"
#include "ember/PictureManifest.h"

namespace ember {

Sprite::Sprite() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Sprite* Sprite::create() {
    return createWith<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    return createWithInit<Sprite>(&Sprite::initWithFile, file);
}

bool Sprite::init() {
    return Node::init();
}

bool Sprite::initWithFile(const std::string& file) {
    if (!init()) return false;
    file_ = file;
    setContentSize(PictureManifest::getInstance()->sizeOf(file));
    return true;
}

}  // namespace ember
