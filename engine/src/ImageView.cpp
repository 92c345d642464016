/*
 * A widget that remembers a picture's file name and takes its content size from the picture
 * manifest.
 */
#include "ember/ImageView.h"

#include "ember/Create.h"
#include "ember/PictureManifest.h"

namespace ember {

ImageView* ImageView::create() {
    return createWith<ImageView>();
}

ImageView* ImageView::create(const std::string& file) {
    return createWithInit<ImageView>(&ImageView::initWithFile, file);
}

bool ImageView::init() {
    return Widget::init();
}

bool ImageView::initWithFile(const std::string& file) {
    if (!init()) return false;
    loadTexture(file);
    // Sized here and not in loadTexture(), so a later texture change keeps the content size.
    if (!file.empty()) setContentSize(PictureManifest::getInstance()->sizeOf(file));
    return true;
}

void ImageView::loadTexture(const std::string& file) {
    if (!file.empty()) file_ = file;
}

}  // namespace ember
