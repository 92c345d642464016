#include "MenuFixture.h"

#include <algorithm>

namespace sumiro::test {

MenuFixture::Names MenuFixture::asked() {
    Names names;
    for (const auto& call : activity().getCalls())
        names.push_back(call.method);
    activity().clearCalls();
    return names;
}

bool MenuFixture::wasAsked(const Names& names, const std::string& method) {
    return std::find(names.begin(), names.end(), method) != names.end();
}

MenuLayer* MenuFixture::openMenu() {
    tapAt(kMenuButton);
    MenuLayer* menu = last<MenuLayer>();
    EXPECT_NE(menu, nullptr);
    frames(kMenuFadeFrames + 1);
    return menu;
}

ember::Widget* MenuFixture::widget(const ember::Node* under, const std::string& name) {
    return dynamic_cast<ember::Widget*>(under->findDescendantByName(name));
}

}  // namespace sumiro::test
