/*
 * Checks how numbers are written and how a node tree is described as JSON, turned into indented
 * text and searched for a visible text. One hand-built tree with a touchable, a hidden and a fully
 * transparent node serves the last three, so its layout decides the expected indices and indents.
 */
#include "NodeDescription.h"

#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "TypeName.h"
#include "ember/Button.h"
#include "ember/ImageView.h"
#include "ember/Layer.h"
#include "ember/Node.h"
#include "ember/RefPtr.h"
#include "ember/TextWidget.h"

namespace sumiro::test {
namespace {

/// A layer of the game's own, so the description names its class.
class ShelfView : public ember::Layer {};

TEST(NodeDescriptionTest, NumbersReadWithoutNoise) {
    // A small negative value such as -0.001 loses its minus sign along with its decimals, and 1e30
    // is written out as the exact value of the double, with no exponent.
    const std::pair<double, const char*> cases[] = {
        {320, "320"},   {0.5, "0.5"},  {12.25, "12.25"},
        {-3.1, "-3.1"}, {-0.001, "0"}, {1e30, "1000000000000000019884624838656"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(NodeDescription::number(value), text) << value;
}

TEST(NodeDescriptionTest, DescribesTheVisibleTreeWithKindsClassesAndTouchables) {
    const LogLines quiet;  // the pictures are not in any manifest
    const ember::RefPtr<ember::Node> root(ember::Node::create());
    auto* shelf = new ShelfView();
    shelf->init();
    root->addChild(shelf);
    // Gives up the reference that came with new; the parent's own keeps the shelf alive for the
    // lines below.
    shelf->release();

    auto* button = ember::Button::create("btn.png");
    button->setName("open");
    button->setTag(7);
    button->setTitleText("打开");
    button->setPosition(320.5f, 100);
    button->setTouchEnabled(true);
    shelf->addChild(button);
    auto* hidden = ember::ImageView::create("secret.png");
    hidden->setName("secret");
    hidden->setVisible(false);
    // This text is visible itself and must be left out because of its parent alone.
    hidden->addChild(ember::TextWidget::create("under a hidden parent", "", 10));
    shelf->addChild(hidden);
    auto* faded = ember::TextWidget::create("note", "", 10);
    faded->setOpacity(0);
    root->addChild(faded);

    const Json tree = NodeDescription::describe(root.get());
    EXPECT_EQ(tree["kind"], "node");
    const Json& layer = tree["children"][0];
    EXPECT_EQ(layer["kind"], "layer");
    EXPECT_EQ(layer["class"], TypeName::of(*shelf));
    ASSERT_EQ(layer["children"].size(), 1u) << "a hidden node or its child is listed";
    const Json& open = layer["children"][0];
    EXPECT_EQ(open["kind"], "button");
    EXPECT_FALSE(open.contains("class"));
    EXPECT_EQ(open["tag"], 7);
    EXPECT_EQ(open["text"], "打开");
    EXPECT_EQ(open["picture"], "btn.png");
    EXPECT_EQ(open["touchable"], true);
    EXPECT_EQ(tree["children"][1]["opacity"], 0) << "a transparent node is still on screen";

    const std::string text = NodeDescription::toText(tree);
    // Two spaces per level put the button at four, below the root and the shelf. A star marks a
    // touchable node and a dash another one.
    EXPECT_NE(text.find("    * button \"open\" #7 text \"打开\" picture btn.png at (320.5, 100)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("  - text text \"note\""), std::string::npos) << text;

    EXPECT_TRUE(NodeDescription::containsText(root.get(), "打开"));
    EXPECT_TRUE(NodeDescription::containsText(root.get(), "note"));
    EXPECT_FALSE(NodeDescription::containsText(root.get(), "hidden parent"));
}

}  // namespace
}  // namespace sumiro::test
