/*
 * Opens the menu with a tap on the item bar and reads back the recorded activity calls, clearing
 * them so that the next reading starts empty.
 */
#include "MenuFixture.h"

namespace sumiro::test {

MenuFixture::Names MenuFixture::asked() {
    Names names;
    for (const auto& call : activity().getCalls())
        names.push_back(call.method);
    activity().clearCalls();
    return names;
}

MenuLayer* MenuFixture::openMenu() {
    tapAt(kMenuButton);
    MenuLayer* menu = last<MenuLayer>();
    // EXPECT lets the method go on to return even a null menu, which ASSERT cannot do in a method
    // with a result.
    EXPECT_NE(menu, nullptr);
    // Runs 31 frames, one more than the fade's 30.
    frames(kMenuFadeFrames + 1);
    return menu;
}

ember::Widget* MenuFixture::widget(const ember::Node* under, const std::string& name) {
    return dynamic_cast<ember::Widget*>(under->findDescendantByName(name));
}

}  // namespace sumiro::test
