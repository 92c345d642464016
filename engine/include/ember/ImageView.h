#pragma once

#include <string>

#include "ember/Widget.h"

namespace ember {

/// A widget showing a picture; reports the picture's name as given.
class ImageView : public Widget {
public:
    static ImageView* create();
    /// An image view of the picture's natural size.
    static ImageView* create(const std::string& file);
    bool init() override;
    virtual bool initWithFile(const std::string& file);

    /// Shows another picture; the empty name does nothing. The size is kept.
    void loadTexture(const std::string& file);
    /// The name of the picture shown now, as given.
    const std::string& getTextureFile() const { return file_; }

private:
    std::string file_;
};

}  // namespace ember
