/*
 * Turns JSON into a tree of nodes in two passes. The first checks the whole text and fills plain
 * descriptions, collecting messages on the way; the second builds nodes from them, so a refused
 * text creates no node. For files the outcome of the first pass is cached by path, messages
 * included, and each load builds fresh nodes from it. Tables drive the checking, so a new kind or
 * field needs a row there as well as code that applies it.
 */
#include "ember/SceneReader.h"

#include <climits>
#include <memory>
#include <optional>
#include <vector>

#include "ember/Button.h"
#include "ember/FileCache.h"
#include "ember/FileUtils.h"
#include "ember/ImageView.h"
#include "ember/JsonInput.h"
#include "ember/Log.h"
#include "ember/Node.h"
#include "ember/Particle.h"
#include "ember/Slider.h"
#include "ember/Sprite.h"
#include "ember/TextWidget.h"
#include "ember/Widget.h"

namespace ember {

namespace {

using Json = JsonInput::Json;

// The values serve as bit positions in the sets below, so they must stay smaller than the number
// of bits in an unsigned.
enum class Kind : unsigned { NODE, WIDGET, PANEL, BUTTON, IMAGE, SPRITE, TEXT, SLIDER, PARTICLE };

// Read in both directions: findKind goes from text to kind, kindName from kind to text for
// messages.
constexpr std::pair<std::string_view, Kind> KIND_NAMES[] = {
    {"node", Kind::NODE},     {"widget", Kind::WIDGET}, {"panel", Kind::PANEL},
    {"button", Kind::BUTTON}, {"image", Kind::IMAGE},   {"sprite", Kind::SPRITE},
    {"text", Kind::TEXT},     {"slider", Kind::SLIDER}, {"particle", Kind::PARTICLE},
};

// Sets of kinds, for the fields that only some kinds take.
constexpr unsigned bit(Kind kind) {
    // PANEL has the value 2, so its bit is 1u << 2, which is 4.
    return 1u << static_cast<unsigned>(kind);
}
// Every bit is set, so a kind added later is covered too.
constexpr unsigned ALL = ~0u;
// Plain nodes, sprites and particles are left out: "touch" on one of them is noted and ignored.
constexpr unsigned WIDGETS = bit(Kind::WIDGET) | bit(Kind::PANEL) | bit(Kind::BUTTON) | bit(Kind::IMAGE) |
                             bit(Kind::TEXT) | bit(Kind::SLIDER);
constexpr unsigned PICTURES = bit(Kind::BUTTON) | bit(Kind::IMAGE) | bit(Kind::SPRITE);

std::string_view kindName(Kind kind) {
    for (const auto& [name, value] : KIND_NAMES) {
        if (value == kind) return name;
    }
    return {};
}

// One node of the file, checked, before anything is built.
struct Description {
    // These defaults are what a node gets when its field is absent. Apart from the optional
    // members, applyCommonFields sets the common ones even if the file is silent.
    Kind kind = Kind::NODE;
    std::string name;
    int tag = -1;
    Vec2 position;
    // parse replaces this default according to depth and kind before it reads the fields.
    Vec2 anchor;
    // When absent, the node keeps the size it already has, which is not the same as an explicit
    // [0, 0].
    std::optional<Size> size;
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0;
    int opacity = 255;
    bool visible = true;
    bool cascade = true;
    bool touch = false;
    // Used by the parent when it adds the node, so it has no effect on the root.
    int z = 0;
    std::string texture;
    std::string title;
    std::string text;
    std::string font;
    std::optional<float> fontSize;
    std::optional<Size> textArea;
    int percent = 0;
    std::string file;
    std::optional<float> duration;
    // Held by value, so a description owns its whole subtree and can be cached or moved as one
    // object.
    std::vector<Description> children;
};

using D = Description;

// The member is a template argument, so each field gets a plain function of its own that fits the
// pointer in Field.
template <std::string D::*member>
bool readText(const Json& value, D& out) {
    if (!value.is_string()) return false;
    out.*member = value.get<std::string>();
    return true;
}

template <bool D::*member>
bool readBool(const Json& value, D& out) {
    if (!value.is_boolean()) return false;
    out.*member = value.get<bool>();
    return true;
}

// Both bounds are allowed. The member is written only after the checks, so a refused value leaves
// it alone.
template <int D::*member, int low, int high>
bool readInt(const Json& value, D& out) {
    int number = 0;
    if (!JsonInput::toInt(value, number) || number < low || number > high) return false;
    out.*member = number;
    return true;
}

template <float D::*member>
bool readFloat(const Json& value, D& out) {
    return JsonInput::toFloat(value, out.*member);
}

template <std::optional<float> D::*member>
bool readOptionalFloat(const Json& value, D& out) {
    float number = 0;
    if (!JsonInput::toFloat(value, number)) return false;
    out.*member = number;
    return true;
}

template <Vec2 D::*member>
bool readPoint(const Json& value, D& out) {
    return JsonInput::toPair(value, (out.*member).x, (out.*member).y);
}

// A negative width or height is refused here, so a stored size never has one.
template <std::optional<Size> D::*member>
bool readSize(const Json& value, D& out) {
    Size size;
    if (!JsonInput::toPair(value, size.width, size.height) || size.width < 0 || size.height < 0) return false;
    out.*member = size;
    return true;
}

// Sets both axes; {"scale": 2, "scaleY": 3} ends as 2 and 3 because the "scaleY" row is read
// later.
bool readScale(const Json& value, D& out) {
    if (!JsonInput::toFloat(value, out.scaleX)) return false;
    out.scaleY = out.scaleX;
    return true;
}

// One row of the table: the key, the set of kinds that take it, the reader, and the wording for
// the message when the reader refuses the value.
struct Field {
    std::string_view key;
    unsigned kinds;
    bool (*read)(const Json&, D&);
    const char* expected;
};

// Read in this order, so "scaleX" and "scaleY" override "scale" wherever they stand in the file.
constexpr Field FIELDS[] = {
    {"name", ALL, readText<&D::name>, "a string"},
    {"tag", ALL, readInt<&D::tag, INT_MIN, INT_MAX>, "an integer"},
    {"pos", ALL, readPoint<&D::position>, "[x, y]"},
    {"anchor", ALL, readPoint<&D::anchor>, "[x, y]"},
    {"size", ALL, readSize<&D::size>, "[w, h], not negative"},
    {"scale", ALL, readScale, "a number"},
    {"scaleX", ALL, readFloat<&D::scaleX>, "a number"},
    {"scaleY", ALL, readFloat<&D::scaleY>, "a number"},
    {"rot", ALL, readFloat<&D::rotation>, "a number"},
    {"opacity", ALL, readInt<&D::opacity, 0, 255>, "an integer 0-255"},
    {"visible", ALL, readBool<&D::visible>, "true or false"},
    {"cascade", ALL, readBool<&D::cascade>, "true or false"},
    {"z", ALL, readInt<&D::z, INT_MIN, INT_MAX>, "an integer"},
    {"touch", WIDGETS, readBool<&D::touch>, "true or false"},
    {"tex", PICTURES, readText<&D::texture>, "a string"},
    {"title", bit(Kind::BUTTON), readText<&D::title>, "a string"},
    {"text", bit(Kind::TEXT), readText<&D::text>, "a string"},
    {"font", bit(Kind::TEXT), readText<&D::font>, "a string"},
    {"fontSize", bit(Kind::TEXT), readOptionalFloat<&D::fontSize>, "a number"},
    {"textArea", bit(Kind::TEXT), readSize<&D::textArea>, "[w, h], not negative"},
    {"percent", bit(Kind::SLIDER), readInt<&D::percent, 0, 100>, "an integer 0-100"},
    {"file", bit(Kind::PARTICLE), readText<&D::file>, "a string"},
    {"duration", bit(Kind::PARTICLE), readOptionalFloat<&D::duration>, "a number"},
};

// "kind" and "children" have no row in the table because the parser handles them itself.
bool isKnownKey(const std::string& key) {
    if (key == "kind" || key == "children") return true;
    for (const Field& field : FIELDS) {
        if (field.key == key) return true;
    }
    return false;
}

// Checks a file's JSON and turns it into descriptions, noting what it refuses or skips.
class Parser {
public:
    // SKIPPED loses one node with its subtree, while FAILED travels up through every level and
    // refuses the whole text.
    enum class Result { READ, SKIPPED, FAILED };

    // Keeps a reference, so the list must outlive the parser.
    explicit Parser(std::vector<std::string>& notes) : notes_(notes) {}

    // Calls itself through readChildren, one depth further each time. The path grows along and
    // locates a problem, as in "/children/0/pos".
    Result parse(const Json& object, const std::string& path, int depth, D& out) const {
        if (!object.is_object()) return fail(path, "expected a node object");
        const auto kind = object.find("kind");
        if (kind == object.end()) return fail(path, "missing \"kind\"");
        if (!kind->is_string()) return fail(path + "/kind", "expected a string");
        if (!findKind(kind->get_ref<const std::string&>(), out.kind)) {
            const std::string problem = "unknown kind \"" + kind->get<std::string>() + "\"";
            // Without its root there is no tree to give, so an unknown kind is fatal there; deeper
            // down the siblings can still be used.
            if (depth == 0) return fail(path, problem);
            note(path, problem + "; node skipped");
            return Result::SKIPPED;
        }
        // Set before the fields are read so that an "anchor" in the file wins. The root and plain
        // nodes start at the corner, other kinds at their center.
        const bool originAnchored = depth == 0 || out.kind == Kind::NODE;
        out.anchor = originAnchored ? Vec2(0, 0) : Vec2(0.5f, 0.5f);
        if (!readFields(object, path, out)) return Result::FAILED;
        return readChildren(object, path, depth, out);
    }

private:
    static bool findKind(const std::string& name, Kind& out) {
        for (const auto& [text, kind] : KIND_NAMES) {
            if (text == name) {
                out = kind;
                return true;
            }
        }
        return false;
    }

    bool readFields(const Json& object, const std::string& path, D& out) const {
        for (const Field& field : FIELDS) {
            const auto value = object.find(field.key);
            if (value == object.end()) continue;
            // Tested before the value is read, so a field that does not apply cannot fail the
            // file, whatever its type.
            if (!(field.kinds & bit(out.kind))) {
                note(path, "\"" + std::string(field.key) + "\" does not apply to kind \"" +
                               std::string(kindName(out.kind)) + "\"; ignored");
                continue;
            }
            if (!field.read(*value, out)) {
                fail(path + "/" + std::string(field.key), std::string("expected ") + field.expected);
                return false;
            }
        }
        // The loop above looks up known keys only; this one goes over the keys present and so
        // catches misspelled names.
        for (const auto& item : object.items()) {
            if (!isKnownKey(item.key())) note(path, "unknown field \"" + item.key() + "\"; ignored");
        }
        refuseOutsideThePack(path, "tex", out.texture);
        refuseOutsideThePack(path, "file", out.file);
        return true;
    }

    // A picture or particle name that would open a file outside the pack is dropped.
    void refuseOutsideThePack(const std::string& path, const char* key, std::string& name) const {
        if (FileUtils::isInsidePack(name)) return;
        note(path, std::string("\"") + key + "\" \"" + name + "\" leads outside the pack; refused");
        // Later steps take an empty name as none given: a button then loads no textures and a
        // particle is made without a file. The rest of the node stays.
        name.clear();
    }

    Result readChildren(const Json& object, const std::string& path, int depth, D& out) const {
        const auto children = object.find("children");
        if (children == object.end()) return Result::READ;
        const std::string childrenPath = path + "/children";
        if (!children->is_array()) return fail(childrenPath, "expected an array of node objects");
        // The root has depth 0, so a node at MAX_DEPTH may have an empty list but no children.
        // This also bounds the recursion here and in build.
        if (!children->empty() && depth + 1 > SceneReader::MAX_DEPTH) {
            return fail(childrenPath,
                        "nested deeper than " + std::to_string(SceneReader::MAX_DEPTH) + " levels");
        }
        for (std::size_t i = 0; i < children->size(); ++i) {
            D child;
            const Result result =
                parse((*children)[i], childrenPath + "/" + std::to_string(i), depth + 1, child);
            if (result == Result::FAILED) return Result::FAILED;
            // A skipped child leaves no gap in the list, though the indexes in messages still
            // count it.
            if (result == Result::READ) out.children.push_back(std::move(child));
        }
        return Result::READ;
    }

    // Returns the result so that a caller can note a problem and give up in one statement.
    Result fail(const std::string& path, const std::string& problem) const {
        note(path, problem);
        return Result::FAILED;
    }

    void note(const std::string& path, const std::string& problem) const {
        // The root's path is empty and is shown as "/".
        notes_.push_back((path.empty() ? "/" : path) + ": " + problem);
    }

    std::vector<std::string>& notes_;
};

// A file's text checked once: its root description (none when the file gives no tree) and the
// log lines, without the file's name, that each load of it repeats.
struct Checked {
    // Empty for broken JSON as well as for a tree that was refused; the notes tell which.
    std::optional<D> root;
    std::vector<std::string> notes;
};

Checked check(std::string_view text) {
    Checked checked;
    std::string error;
    const std::optional<Json> document = JsonInput::parse(text, error);
    if (!document) {
        checked.notes.push_back(std::move(error));
        return checked;
    }
    D root;
    // The tree is kept only when fully read; after a failure the half-filled root is dropped but
    // its notes remain.
    if (Parser(checked.notes).parse(*document, "", 0, root) == Parser::Result::READ)
        checked.root = std::move(root);
    return checked;
}

// Runs the kind's own setup on a freshly created node (create may fail and give nullptr).
template <class T, class Setup>
Node* made(T* node, Setup setup) {
    // A null node passes through untouched, and build deals with it.
    if (node) setup(node);
    return node;
}

Node* createNode(const D& d) {
    // Has no default label, so a compiler can warn when a new kind lacks a case.
    switch (d.kind) {
        case Kind::NODE:
            return Node::create();
        case Kind::WIDGET:
        // A panel is built as a plain widget; the two differ only in name.
        case Kind::PANEL:
            return Widget::create();
        case Kind::BUTTON:
            return made(Button::create(), [&d](Button* button) {
                if (!d.texture.empty()) button->loadTextures(d.texture);
                button->setTitleText(d.title);
            });
        case Kind::IMAGE:
            return made(ImageView::create(), [&d](ImageView* image) { image->loadTexture(d.texture); });
        case Kind::SPRITE:
            return made(Sprite::create(), [&d](Sprite* sprite) { sprite->setTexture(d.texture); });
        case Kind::TEXT:
            return made(TextWidget::create(), [&d](TextWidget* text) {
                text->setFontName(d.font);
                if (d.fontSize) text->setFontSize(*d.fontSize);
                if (d.textArea) text->setTextAreaSize(*d.textArea);
                text->setString(d.text);
            });
        case Kind::SLIDER:
            return made(Slider::create(), [&d](Slider* slider) { slider->setPercent(d.percent); });
        case Kind::PARTICLE:
            return made(d.file.empty() ? Particle::create() : Particle::create(d.file),
                        [&d](Particle* particle) {
                            // Comes after the particle file has been read, so a duration in the
                            // scene overrides the one from there; a negative one means endless.
                            if (d.duration) particle->setDuration(*d.duration);
                        });
    }
    return nullptr;
}

// Runs after the kind's own setup, so a size given in the scene is applied last, over any that a
// picture or text brought along.
void applyCommonFields(Node* node, const D& d) {
    node->setName(d.name);
    node->setTag(d.tag);
    node->setPosition(d.position);
    node->setAnchorPoint(d.anchor);
    if (d.size) node->setContentSize(*d.size);
    node->setScaleX(d.scaleX);
    node->setScaleY(d.scaleY);
    node->setRotation(d.rotation);
    // The reader let through only 0 to 255, so the cast loses nothing.
    node->setOpacity(static_cast<uint8_t>(d.opacity));
    node->setVisible(d.visible);
    node->setCascadeOpacityEnabled(d.cascade);
    // The cast gives null for kinds that are not widgets, and those have no touch setting.
    if (auto* widget = dynamic_cast<Widget*>(node)) widget->setTouchEnabled(d.touch);
}

// Builds parents before children. A child that cannot be made is left out with its subtree, while
// its siblings are still added; only a failed root makes the whole result null.
Node* build(const D& d) {
    Node* node = createNode(d);
    if (!node) return nullptr;
    applyCommonFields(node, d);
    for (const D& child : d.children) {
        if (Node* built = build(child)) node->addChild(built, child.z);
    }
    return node;
}

// Each scene file's checked text; a change of the file reads it again.
FileCache<Checked>& checkedFiles() {
    // Created at first use and shared by load and preload.
    static FileCache<Checked> files(SceneReader::CACHE_BYTES);
    return files;
}

Checked checkFile(const std::string& path) {
    return check(FileUtils::getInstance()->getStringFromFile(path));
}

Node* buildChecked(const Checked& checked, const std::string& nameForLogs) {
    for (const std::string& note : checked.notes)
        log("SceneReader: %s: %s", nameForLogs.c_str(), note.c_str());
    if (!checked.root) return nullptr;
    // The description is only read, so one cached entry can produce any number of separate trees.
    Node* node = build(*checked.root);
    if (!node) log("SceneReader: %s: the root could not be made", nameForLogs.c_str());
    return node;
}

}  // namespace

Node* SceneReader::load(const std::string& fileName) {
    const std::string path = FileUtils::getInstance()->fullPathForResource(fileName);
    // The shared pointer keeps the entry alive while nodes are built from it, even if the cache
    // lets go of it meanwhile.
    const std::shared_ptr<const Checked> checked =
        path.empty() ? nullptr : checkedFiles().get(path, checkFile);
    // Covers both a name with no path and a cache that gives nothing for the path.
    if (!checked) {
        log("SceneReader: cannot find scene file %s", fileName.c_str());
        return nullptr;
    }
    return buildChecked(*checked, fileName);
}

// Checks a file ahead of time, so that a later load of the same path can go straight to building.
// No node is made, and the notes wait in the cache until load logs them.
void SceneReader::preload(const std::string& fileName) {
    if (!FileUtils::isInsidePack(fileName)) return;
    const std::string path = FileUtils::getInstance()->fullPathForFilename(fileName);
    if (!path.empty()) checkedFiles().get(path, checkFile);
}

// Goes around the cache: the text is checked at every call, and the name serves only for the log.
Node* SceneReader::loadFromString(std::string_view text, const std::string& nameForLogs) {
    return buildChecked(check(text), nameForLogs);
}

}  // namespace ember
