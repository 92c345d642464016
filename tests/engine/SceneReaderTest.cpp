/*
 * Checks how SceneReader turns JSON scene text into a tree of nodes, and what it logs on the way.
 * Tests go in by load, which finds a file through the search folders, or by loadFromString, which
 * takes the text and a name to use in log lines. Both return the root, or null when the scene is
 * refused. LogLines captures the output, so the tests can pin the message as well as the result.
 * The file search and the Stage are singletons shared between tests, so the fixture points the
 * search at its own folders before a test and resets the Stage after it.
 */
#include "ember/SceneReader.h"

#include <gtest/gtest.h>

#include "EngineIoFixture.h"
#include "LogLines.h"
#include "ember/AutoreleasePool.h"
#include "ember/Button.h"
#include "ember/ImageView.h"
#include "ember/Particle.h"
#include "ember/ParticleFile.h"
#include "ember/Slider.h"
#include "ember/Sprite.h"
#include "ember/Stage.h"
#include "ember/TextWidget.h"
#include "ember/Widget.h"

namespace ember {
namespace {

class SceneReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::useFixtureRoot("scenes", scratch_);
        FileUtils::getInstance()->addSearchPath("sub");
    }
    void TearDown() override { Stage::getInstance()->reset(); }

    // The only child of a root holding the given node object.
    static Node* single(const std::string& nodeJson) {
        // The node goes in as a child because a root does not get its kind's default anchor: a
        // root is anchored at (0, 0), whatever its kind.
        Node* root =
            SceneReader::loadFromString(R"({"kind": "node", "children": [)" + nodeJson + "]}", "t.csb");
        // A refused scene or a skipped node gives null instead of a failed assertion, since ASSERT
        // macros work only in functions that return void. Callers therefore check the result with
        // ASSERT_NE before using it.
        if (!root || root->getChildrenCount() != 1) return nullptr;
        return root->getChildren()[0];
    }

    test::ScratchFolder scratch_;
};

TEST_F(SceneReaderTest, BuildsEveryFieldOfEveryKind) {
    Node* root = SceneReader::load("Full.csb");  // found in the added folder "sub"
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->isRunning());
    // The new root is held by the autorelease pool, so a caller that wants to keep it must retain
    // it or give it a parent before the pool lets go.
    EXPECT_TRUE(AutoreleasePool::getInstance()->contains(root));
    EXPECT_EQ(root->getName(), "root");
    EXPECT_EQ(root->getContentSize(), Size(640, 1136));
    EXPECT_EQ(root->getAnchorPoint(), Vec2(0, 0));

    // The header's values are chosen to differ from the defaults checked further down (tag -1,
    // anchor 0.5, opacity 255, visible, cascading, no touch, depth 0), so a field the reader
    // dropped would show up here.
    auto* header = root->getChildByName<Widget>("header");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->getTag(), 7);
    EXPECT_EQ(header->getPosition(), Vec2(0, 936));
    EXPECT_EQ(header->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(header->getContentSize(), Size(640, 200));
    EXPECT_EQ(header->getScaleX(), 2.0f);
    EXPECT_EQ(header->getScaleY(), -0.5f);  // the axis field overrides "scale"
    // Angles past a full turn are kept as written: 1000 is not wrapped to 280.
    EXPECT_EQ(header->getRotation(), 1000.0f);
    EXPECT_EQ(header->getOpacity(), 0);
    EXPECT_FALSE(header->isVisible());
    EXPECT_FALSE(header->isCascadeOpacityEnabled());
    EXPECT_TRUE(header->isTouchEnabled());
    EXPECT_EQ(header->getLocalZOrder(), 3);

    auto* panel = root->getChildByName<Widget>("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getAnchorPoint(), Vec2(1, 0.25f));
    auto* inner = panel->getChildByName<ImageView>("inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->getTextureFile(), "inner.png");
    EXPECT_EQ(inner->getContentSize(), Size(10, 20));  // the file's size, not the picture's

    auto* button = root->getChildByName<Button>("new");
    ASSERT_NE(button, nullptr);
    // Tag 0 is a real value and must not be taken for a missing tag, which reads as -1.
    EXPECT_EQ(button->getTag(), 0);
    EXPECT_EQ(button->getTitleText(), "新游戏");
    EXPECT_EQ(button->getNormalFile(), "title_new.png");
    EXPECT_EQ(button->getContentSize(), Size(200, 80));

    auto* title = root->getChildByName<ImageView>("title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getPosition(), Vec2(320.5f, 900.25f));

    auto* star = root->getChildByName<Sprite>("star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->getTextureFile(), "star.png");
    EXPECT_EQ(star->getContentSize(), Size(32, 32));

    auto* label = root->getChildByName<TextWidget>("label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Hello");
    EXPECT_EQ(label->getFontName(), "serif");
    EXPECT_EQ(label->getFontSize(), 30.0f);
    EXPECT_EQ(label->getTextAreaSize(), Size(300, 0));
    EXPECT_EQ(label->getContentSize(), Size(75, 36));  // laid out: 5 x 15 wide, 1.2 x 30 high

    auto* volume = root->getChildByName<Slider>("volume");
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->getPercent(), 60);
    EXPECT_TRUE(volume->isTouchEnabled());

    auto* sparkle = root->getChildByName<Particle>("sparkle");
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->getFile(), "star.plist");
    // star.plist itself gives 5, as the resource test below shows, so -1 can come only from the
    // scene file.
    EXPECT_EQ(sparkle->getDuration(), -1.0f);  // the file's duration beats the plist's
    auto* burst = root->getChildByName<Particle>("burst");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getDuration(), 5.0f);

    Node* plain = root->getChildByName("plain");
    ASSERT_NE(plain, nullptr);
    // typeid compares the exact class; a cast to Node would succeed for any kind and prove
    // nothing.
    EXPECT_EQ(typeid(*plain), typeid(Node));
    EXPECT_EQ(plain->getPosition(), Vec2(5, 6));
}

// A file is checked once and kept; each
// load builds a new tree and logs the file's warnings again, a read ahead logs nothing.
TEST_F(SceneReaderTest, WarningsComeAtEachLoadOfAKeptFileAndNeverAtItsReadAhead) {
    sumiro::test::LogLines log;
    SceneReader::preload("Noted.csb");
    SceneReader::preload("Missing.csb");
    // Even the read ahead of a file that does not exist stays silent; its message waits for the
    // load at the end of this test.
    EXPECT_TRUE(log.lines().empty());
    // The index in a message is the place in the file, not in the built tree. The misspelt field
    // belongs to /children/1, yet that node becomes child 0 of the root because the gizmo before
    // it is skipped.
    const std::vector<std::string> warnings = {
        "SceneReader: Noted.csb: /children/0: unknown kind \"gizmo\"; node skipped",
        "SceneReader: Noted.csb: /children/1: unknown field \"postion\"; ignored"};
    Node* first = nullptr;
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        // Cleared in each round, so the comparison below shows that this very load logged the
        // warnings, not an earlier one.
        log.clear();
        Node* root = SceneReader::load("Noted.csb");
        ASSERT_NE(root, nullptr);
        // In round 0 this only repeats the null check; in round 1 it shows that a second tree was
        // built. The comparison means something only while the first tree is alive, since a freed
        // address could be handed out again.
        EXPECT_NE(root, first);
        first = root;
        ASSERT_EQ(root->getChildrenCount(), 1u);
        EXPECT_EQ(root->getChildren()[0]->getName(), "kept");
        EXPECT_EQ(log.lines(), warnings);
    }
    log.clear();
    EXPECT_EQ(SceneReader::load("Missing.csb"), nullptr);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"SceneReader: cannot find scene file Missing.csb"});
}

TEST_F(SceneReaderTest, MissingFieldsTakeTheKindsDefaults) {
    // One row for each kind: its name in the file, a test of the class built for it, and the
    // default anchor. Kinds "widget" and "panel" both build a plain Widget, so they are compared
    // by typeid, which a class derived from Widget would fail.
    struct Case {
        const char* kind;
        bool (*isKind)(Node*);
        Vec2 anchor;
    };
    const Case cases[] = {
        {"node", [](Node* n) { return typeid(*n) == typeid(Node); }, {0, 0}},
        {"widget", [](Node* n) { return typeid(*n) == typeid(Widget); }, {0.5f, 0.5f}},
        {"panel", [](Node* n) { return typeid(*n) == typeid(Widget); }, {0.5f, 0.5f}},
        {"button", [](Node* n) { return dynamic_cast<Button*>(n) != nullptr; }, {0.5f, 0.5f}},
        {"image", [](Node* n) { return dynamic_cast<ImageView*>(n) != nullptr; }, {0.5f, 0.5f}},
        {"sprite", [](Node* n) { return dynamic_cast<Sprite*>(n) != nullptr; }, {0.5f, 0.5f}},
        {"text", [](Node* n) { return dynamic_cast<TextWidget*>(n) != nullptr; }, {0.5f, 0.5f}},
        {"slider", [](Node* n) { return dynamic_cast<Slider*>(n) != nullptr; }, {0.5f, 0.5f}},
        {"particle", [](Node* n) { return dynamic_cast<Particle*>(n) != nullptr; }, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        sumiro::test::LogLines log;
        Node* node = single(std::string(R"({"kind": ")") + c.kind + "\"}");
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(c.isKind(node));
        EXPECT_EQ(node->getAnchorPoint(), c.anchor);
        EXPECT_EQ(node->getName(), "");
        EXPECT_EQ(node->getTag(), -1);
        EXPECT_EQ(node->getPosition(), Vec2(0, 0));
        EXPECT_EQ(node->getContentSize(), Size(0, 0));
        EXPECT_EQ(node->getScaleX(), 1.0f);
        EXPECT_EQ(node->getScaleY(), 1.0f);
        EXPECT_EQ(node->getRotation(), 0.0f);
        EXPECT_EQ(node->getOpacity(), 255);
        EXPECT_TRUE(node->isVisible());
        EXPECT_TRUE(node->isCascadeOpacityEnabled());
        EXPECT_EQ(node->getLocalZOrder(), 0);
        EXPECT_EQ(node->getChildrenCount(), 0u);
        // Touch exists only on widgets, so other kinds skip this check. It is off by default even
        // for buttons and sliders.
        if (auto* widget = dynamic_cast<Widget*>(node)) {
            EXPECT_FALSE(widget->isTouchEnabled());
        }
    }
    // A root of another kind is still anchored at its origin.
    Node* root = SceneReader::loadFromString(R"({"kind": "widget"})", "t.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getAnchorPoint(), Vec2(0, 0));
}

TEST_F(SceneReaderTest, ChildOrderIsFileOrderWithinEachDepth) {
    Node* root = SceneReader::loadFromString(R"({"kind": "node", "children": [
        {"kind": "node", "name": "a"}, {"kind": "node", "name": "b", "z": 1}, {"kind": "node", "name": "c"},
        {"kind": "node", "name": "d", "z": -1}, {"kind": "node", "name": "a", "tag": 2}]})",
                                             "t.csb");
    ASSERT_NE(root, nullptr);
    std::vector<std::string> names;
    for (Node* child : root->getChildren())
        names.push_back(child->getName());
    // Children sort by depth first, and equal depths keep file order: d at -1, then a, c and the
    // second a at 0, then b at 1, although b stands second in the file.
    EXPECT_EQ(names, (std::vector<std::string>{"d", "a", "c", "a", "b"}));
    // The first "a" has no tag and reads -1, the second has tag 2, so the tag tells which one was
    // found.
    EXPECT_EQ(root->getChildByName("a")->getTag(), -1);  // duplicates: the first one wins
}

TEST_F(SceneReaderTest, ABadFileGivesNoTreeAndOneLineNamingTheFile) {
    // Wrapping one node MAX_DEPTH times gives a chain of MAX_DEPTH + 1 nodes, the longest that
    // still loads. tooDeep adds one more level and must be refused.
    std::string deep = R"({"kind": "node"})";
    for (int i = 0; i < SceneReader::MAX_DEPTH; ++i)
        deep = R"({"kind": "node", "children": [)" + deep + "]}";
    const std::string tooDeep = R"({"kind": "node", "children": [)" + deep + "]}";
    struct Case {
        std::string text;
        std::string logged;
    };
    // A fault anywhere costs the whole tree, unlike the unknown kinds and fields of the next test.
    // The byte is where parsing stopped: the unclosed array is 30 bytes long, so its end is byte
    // 31, and in the third row the stray brace is byte 17. Number rows sit just past a limit:
    // 3000000000 exceeds a 32-bit int, and 1e39 is a valid double but exceeds the largest float,
    // about 3.4e38.
    const Case cases[] = {
        {"", "invalid JSON at byte 1"},  // positions count from 1, the end of input included
        {R"({"kind": "node", "children": [)", "invalid JSON at byte 31"},
        {R"({"kind": "node",})", "invalid JSON at byte 17"},
        {"{\"kind\": \"node\", \"name\": \"\xff\"}", "invalid JSON"},
        {"[1, 2]", "/: expected a node object"},
        {R"({"name": "x"})", "/: missing \"kind\""},
        {R"({"kind": 3})", "/kind: expected a string"},
        {R"({"kind": "gizmo"})", "/: unknown kind \"gizmo\""},
        {R"({"kind": "node", "children": {}})", "/children: expected an array"},
        {R"({"kind": "node", "children": [3]})", "/children/0: expected a node object"},
        {R"({"kind": "node", "children": [{"kind": "node", "tag": "3"}]})",
         "/children/0/tag: expected an integer"},
        {R"({"kind": "node", "tag": 1.5})", "/tag: expected an integer"},
        {R"({"kind": "node", "tag": 3000000000})", "/tag: expected an integer"},
        {R"({"kind": "node", "pos": [1]})", "/pos: expected [x, y]"},
        {R"({"kind": "node", "pos": [1, "2"]})", "/pos: expected [x, y]"},
        {R"({"kind": "node", "pos": [1e39, 0]})", "/pos: expected [x, y]"},
        {R"({"kind": "node", "size": [-1, 2]})", "/size: expected [w, h], not negative"},
        {R"({"kind": "node", "scale": null})", "/scale: expected a number"},
        {R"({"kind": "node", "opacity": 256})", "/opacity: expected an integer 0-255"},
        {R"({"kind": "node", "opacity": -1})", "/opacity: expected an integer 0-255"},
        {R"({"kind": "node", "visible": "yes"})", "/visible: expected true or false"},
        {R"({"kind": "button", "title": 5})", "/title: expected a string"},
        {R"({"kind": "slider", "percent": 101})", "/percent: expected an integer 0-100"},
        {R"({"kind": "particle", "duration": "long"})", "/duration: expected a number"},
        {tooDeep, "nested deeper than"},
    };
    for (const Case& c : cases) {
        // The nested texts are very long, so the trace shows only the first 80 characters.
        SCOPED_TRACE(c.text.substr(0, 80));
        sumiro::test::LogLines log;
        EXPECT_EQ(SceneReader::loadFromString(c.text, "Bad.csb"), nullptr);
        // An ASSERT, because the failure message of the next line reads the first log line, which
        // must exist.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.count({"SceneReader", "Bad.csb", c.logged}), 1u) << log.lines()[0];
    }
    EXPECT_NE(SceneReader::loadFromString(deep, "Deep.csb"), nullptr);  // the deepest allowed
}

TEST_F(SceneReaderTest, UnknownKindsAreSkippedAndStrayFieldsIgnored) {
    struct Case {
        std::string child;
        std::string logged;
        std::size_t children;  // built children of the root
    };
    // An unknown kind is tolerated only below the root; as the root's own kind it refuses the
    // scene. The first row holds two nodes: the gizmo goes together with its children and logs one
    // line, and "after" is still built. The last two rows use fields that other kinds know, which
    // gives a different message from a misspelt name.
    const Case cases[] = {
        {R"({"kind": "gizmo", "children": [{"kind": "node"}]}, {"kind": "node", "name": "after"})",
         "/children/0: unknown kind \"gizmo\"; node skipped", 1},
        {R"({"kind": "node", "postion": [1, 2]})", "/children/0: unknown field \"postion\"; ignored", 1},
        {R"({"kind": "image", "title": "x"})", "\"title\" does not apply to kind \"image\"; ignored", 1},
        {R"({"kind": "node", "touch": true})", "\"touch\" does not apply to kind \"node\"; ignored", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.child);
        sumiro::test::LogLines log;
        Node* root =
            SceneReader::loadFromString(R"({"kind": "node", "children": [)" + c.child + "]}", "Odd.csb");
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->getChildrenCount(), c.children);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.count({"SceneReader", "Odd.csb", c.logged}), 1u) << log.lines()[0];
    }
}

TEST_F(SceneReaderTest, AMissingFileIsLoggedByName) {
    sumiro::test::LogLines log;
    EXPECT_EQ(SceneReader::load("Nowhere.csb"), nullptr);
    EXPECT_EQ(log.count({"SceneReader", "Nowhere.csb"}), 1u);
    EXPECT_EQ(log.lines().size(), 1u);
}

// The picture or particle definition a node was built with.
std::string resourceOf(Node* node) {
    if (auto* image = dynamic_cast<ImageView*>(node)) return image->getTextureFile();
    if (auto* sprite = dynamic_cast<Sprite*>(node)) return sprite->getTextureFile();
    if (auto* button = dynamic_cast<Button*>(node)) return button->getNormalFile();
    if (auto* particle = dynamic_cast<Particle*>(node)) return particle->getFile();
    // Kinds without a resource and nodes whose resource was refused both end with an empty name,
    // so the caller has to know which kind it passed.
    return "";
}

// Every resource a scene file names is read from inside the search folders: a name that is absolute or
// climbs out with a ".." part is refused with a line and the node is built without it.
TEST_F(SceneReaderTest, ResourceNamesLeadingOutsideThePackAreRefused) {
    const std::string outsidePicture = test::engineData("other/outside.txt");
    const std::string outsidePlist = test::engineData("scenes/star.plist");  // an absolute path to it
    struct Case {
        std::string node;
        bool refused;
    };
    // The name alone decides, not where it ends up: both refused star.plist rows lead to a file
    // inside the pack. "sub/../../other" climbs out because the first ".." only cancels "sub" and
    // the second leaves the root. Dots within a longer part, as in "a..b" or "c...png", are plain
    // characters.
    const Case cases[] = {
        {R"({"kind": "image", "tex": ")" + outsidePicture + R"("})", true},
        {R"({"kind": "sprite", "tex": "../other/outside.txt"})", true},
        {R"({"kind": "button", "tex": "sub/../../other/outside.txt"})", true},
        {R"({"kind": "particle", "file": ")" + outsidePlist + R"("})", true},
        {R"({"kind": "particle", "file": "../scenes/star.plist"})", true},
        {R"({"kind": "image", "tex": "a..b/c...png"})", false},
        {R"({"kind": "particle", "file": "star.plist"})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        sumiro::test::LogLines log;
        Node* node = single(c.node);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(log.count({"leads outside the pack; refused"}), c.refused ? 1u : 0u);
        EXPECT_EQ(resourceOf(node).empty(), c.refused);
        if (auto* particle = dynamic_cast<Particle*>(node)) {
            // A refused plist is not read, so the duration falls back to ENDLESS; the accepted one
            // supplies its 5 seconds.
            EXPECT_EQ(particle->getDuration(), c.refused ? ParticleFile::ENDLESS : 5.0f);
        }
    }

    // Names given to the reader and the particle files directly are refused the same way.
    const std::string full = test::engineData("scenes/sub/Full.csb");
    for (const std::string& name : {full, std::string("../scenes/sub/Full.csb")}) {
        sumiro::test::LogLines log;
        EXPECT_EQ(SceneReader::load(name), nullptr) << name;
        EXPECT_EQ(log.count({"leads outside the pack; refused", name}), 1u) << name;
    }
    sumiro::test::LogLines log;
    EXPECT_EQ(ParticleFile::readDuration(outsidePlist), ParticleFile::ENDLESS);
    EXPECT_EQ(log.count({"leads outside the pack; refused"}), 1u);
}

TEST_F(SceneReaderTest, AByteOrderMarkIsAccepted) {
    // Written as an ordinary literal because a raw string would keep the \x escapes as text. The
    // three bytes are the UTF-8 byte order mark, which the JSON grammar itself does not allow
    // before the value.
    Node* root = SceneReader::loadFromString("\xEF\xBB\xBF{\"kind\": \"node\", \"name\": \"bom\"}", "t.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "bom");
}

}  // namespace
}  // namespace ember
