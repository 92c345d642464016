#pragma once

#include <string>

#include "ember/Node.h"

namespace ember {

/// A picture node; draws nothing, records the picture name. Anchor (0.5, 0.5).
class Sprite : public Node {
public:
    Sprite();

    static Sprite* create();
    /// A sprite of the picture's natural size.
    static Sprite* create(const std::string& file);
    bool init() override;
    virtual bool initWithFile(const std::string& file);

    /// Shows another picture; the size is kept.
    void setTexture(const std::string& file) { file_ = file; }
    /// The picture's name as given.
    const std::string& getTextureFile() const { return file_; }

private:
    std::string file_;
};

}  // namespace ember
