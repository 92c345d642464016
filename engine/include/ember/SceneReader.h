#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ember {

class Node;

/// Builds a node tree from one of our scene files.
///
/// A scene file (kept under the ".csb" names the game asks for) is UTF-8 JSON holding the root
/// node object; every node object has the same shape:
///
///   { "kind": "node", "size": [640, 1136], "children": [
///       { "kind": "widget", "name": "header", "pos": [0, 936], "anchor": [0, 0],
///         "size": [640, 200] },
///       { "kind": "button", "name": "new", "tag": 3, "pos": [320, 400], "size": [200, 80],
///         "touch": true, "title": "New game", "tex": "title_new.png" } ] }
///
/// Fields (all optional except "kind"; a missing field takes the default shown):
///   kind      node | widget | panel | button | image | sprite | text | slider | particle
///             (node: plain node; widget and panel: generic widget; button: widget with a title;
///             image: image view; sprite: picture node; text: text widget; slider: 0-100;
///             particle: particle node)
///   name      ""             tag      -1 (untagged)
///   pos       [0, 0]         position in the parent's space
///   anchor    [0, 0] for "node" and for the root, [0.5, 0.5] for every other kind
///   size      content size [w, h], not negative; when absent the node keeps the size its kind
///             gives it: (0, 0), except text (the size of its laid-out text)
///   scale     1, sets both axes; "scaleX" and "scaleY" (1) then override one axis each
///   rot       0, degrees, clockwise
///   opacity   255, an integer 0-255
///   visible   true           cascade  true (opacity cascades to the children)
///   z         0, local depth (an integer)
///   touch     false, whether the widget takes touches (widget kinds only)
///   tex       picture name (image, sprite, button)
///   title     button title
///   text, font, fontSize, textArea [w, h]   (text)
///   percent   0, an integer 0-100 (slider)
///   file      ".plist" name (particle); duration: seconds, -1 = endless; when absent, the
///             plist's own duration
///   children  [], node objects; file order = child order = draw order (a later sibling is
///             drawn above and asked first for touches)
///
/// Errors never throw and never crash; each gives one log line naming the file:
///   - a missing file, invalid JSON (with the byte position), a value of the wrong type or out
///     of range, a missing "kind", or children nested deeper than MAX_DEPTH: no tree at all
///     (nullptr), since a half-built scene would fail later in less obvious ways;
///   - an unknown kind: that node and its children are skipped, the rest is built;
///   - an unknown field, or a field the kind does not take: logged and ignored.
///
/// A file is read and checked once and its description kept while its stamp (size, modification
/// and status change times) stays the same; each load builds a new tree from it and logs the
/// file's errors again.
class SceneReader {
public:
    static constexpr int MAX_DEPTH = 64;
    /// The kept descriptions come from at most this many bytes of scene files; the least recently
    /// loaded go first.
    static constexpr std::size_t CACHE_BYTES = 16 * 1024;

    /// Resolves the name through the search paths and builds its tree: an autoreleased root
    /// that is not running yet, or nullptr.
    static Node* load(const std::string& fileName);
    /// Reads and checks the file ahead of its first load, logging nothing: a missing or damaged
    /// file is reported at its load.
    static void preload(const std::string& fileName);
    /// The same for text in memory; nameForLogs names it in log lines.
    static Node* loadFromString(std::string_view text, const std::string& nameForLogs);
};

}  // namespace ember
