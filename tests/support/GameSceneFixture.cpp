/*
 * Brings a launched game into its game scene and wraps the managers, the item bar and the close-up
 * stack in short helpers. Progress and items are stored before the scene is entered, because the
 * scene starts from them. Entering runs the fade to its end, fetches the scene pointer that the
 * other helpers use, and clears the records, so a test counts only what it causes itself. Helpers
 * that read game need a successful entry first.
 */
#include "GameSceneFixture.h"

#include "App/StandInActivity.h"
#include "Data/Condition.h"
#include "Data/Item.h"
#include "Manager/CsvManager.h"
#include "Manager/SceneManager.h"
#include "Screens/ItemListLayer.h"
#include "ember/Audio.h"
#include "ember/Button.h"
#include "ember/ImageView.h"
#include "ember/Particle.h"
#include "ember/Widget.h"

namespace sumiro::test {

namespace {
const ember::Vec2 kBackButton(320, 836);
// A point inside a slot, in the slot's own coordinates; select converts it to a stage point before
// tapping.
const ember::Vec2 kSlotMiddle(40, 40);
}  // namespace

// With Entry::BY_TEST this stops after the launch and game stays null until the test enters by
// itself.
void GameSceneFixture::SetUp() {
    GameFixture::SetUp();
    launch();
    if (entry_ == Entry::IN_SET_UP) enterGame();
}

void GameSceneFixture::enterGame(const std::vector<ItemManager::ItemType>& got,
                                 const std::vector<Type>& complete) {
    auto* progress = ProgressManager::getInstance();
    progress->complateCondition(Type::TUTORIAL);
    for (Type condition : complete)
        progress->complateCondition(condition);
    for (ItemManager::ItemType item : got)
        obtain(item);
    CsvManager::getInstance()->saveAll();
    enter();
}

void GameSceneFixture::enterFirstGame() {
    enter();
}

void GameSceneFixture::enter() {
    SceneManager::getInstance()->sceneWithFade(SceneManager::GAME);
    seconds(2.1);
    // The cast gives null if another scene is current, so a change that did not happen in time
    // stops here, before the records are cleared.
    game = dynamic_cast<GameScene*>(SceneManager::getInstance()->currentScene);
    ASSERT_NE(game, nullptr);
    ember::Audio::getInstance()->clearCalls();
    StandInActivity::getInstance().clearCalls();
}

// Answers false, not a failure, when the front view is no image view.
bool GameSceneFixture::topShowsPicture(const std::string& file) const {
    auto* picture = dynamic_cast<ember::ImageView*>(front(top()));
    return picture && picture->getTextureFile() == file;
}

void GameSceneFixture::closeTop() {
    game->removeObjectLayer();
    frames(2);
}

void GameSceneFixture::pressBack() {
    tapAt(kBackButton);
}

// Locked means that the button in the footer of the scene's first child takes no touches.
bool GameSceneFixture::backLocked() const {
    auto* footer = game->getChildren().front()->getChildByName("footer");
    return !footer->getChildByName<ember::Button>("back")->isTouchEnabled();
}

// The close-up must have at least one view, as the front of an empty list is undefined.
ember::Widget* GameSceneFixture::front(const ObjectLayer* view) {
    return view->getViews().front();
}

ember::Widget* GameSceneFixture::part(const ObjectLayer* view, const std::string& name) {
    return front(view)->getChildByName<ember::Widget>(name);
}

// The parent part must exist, since it is used without a check; a test that is unsure asks part()
// first.
ember::Node* GameSceneFixture::partOf(const ObjectLayer* view, const std::string& parent,
                                      const std::string& name) {
    return part(view, parent)->getChildByName(name);
}

ember::Particle* GameSceneFixture::particleOf(const ObjectLayer* view, const std::string& parent) {
    return dynamic_cast<ember::Particle*>(partOf(view, parent, "particle"));
}

// A frame runs before each look, so the picture shown before the call is not recorded as such.
// Only neighbouring repeats are merged: A, A, B, B, A gives A, B, A.
std::vector<std::string> GameSceneFixture::recordFrames(const ember::ImageView* picture, int frameCount) {
    std::vector<std::string> shown;
    for (int i = 0; i < frameCount; ++i) {
        frames(1);
        const std::string& now = picture->getTextureFile();
        if (shown.empty() || shown.back() != now) shown.push_back(now);
    }
    return shown;
}

void GameSceneFixture::select(ItemManager::ItemType item) {
    if (ItemManager::getInstance()->getCurrentItemType() == item) return;  // a second tap opens its close-up
    ItemListLayer* bar = game->getItemListLayer();
    ASSERT_NE(bar, nullptr);
    if (!barHolds(item)) bar->addItem(item, false);
    // Slots are recognised by their tag, which holds the item type. The loop ends at the first
    // match, so the item is tapped once.
    for (ember::Button* slot : bar->getItemButtons()) {
        if (slot->getTag() != item) continue;
        tapAt(slot->convertToWorldSpace(kSlotMiddle));
        break;
    }
    frames(1);
    // Also catches the case where no slot carried the item and nothing was tapped.
    ASSERT_EQ(ItemManager::getInstance()->getCurrentItemType(), item);
}

bool GameSceneFixture::barHolds(ItemManager::ItemType item) const {
    for (ember::Button* slot : game->getItemListLayer()->getItemButtons()) {
        if (slot->getTag() == item) return true;
    }
    return false;
}

void GameSceneFixture::obtain(ItemManager::ItemType item) {
    ItemManager::getInstance()->getItem(item)->obtainItem();
}

// Obtains the item first, so a test can reach the used state without a separate obtain call.
void GameSceneFixture::use(ItemManager::ItemType item) {
    Item* handle = ItemManager::getInstance()->getItem(item);
    handle->obtainItem();
    handle->use();
}

bool GameSceneFixture::hasGot(ItemManager::ItemType item) {
    return ItemManager::getInstance()->getItem(item)->isGet();
}

bool GameSceneFixture::hasUsed(ItemManager::ItemType item) {
    return ItemManager::getInstance()->getItem(item)->isUse();
}

void GameSceneFixture::complete(Type condition) {
    ProgressManager::getInstance()->complateCondition(condition);
}

bool GameSceneFixture::isComplete(Type condition) {
    return ProgressManager::getInstance()->getCondition(condition)->isComplate();
}

int GameSceneFixture::bits(Group group) {
    return ProgressManager::getInstance()->getFusumaVlaue(group);
}

void GameSceneFixture::store(Group group, int openBits) {
    ProgressManager::getInstance()->setFusumaValue(group, openBits);
}

void GameSceneFixture::resetProgress() {
    ProgressManager::getInstance()->resetAllData();
}

// The state can still name a track that is not playing, so the playing flag decides.
std::string GameSceneFixture::music() {
    const auto& state = ember::Audio::getInstance()->getState();
    return state.playing ? state.music : "";
}

}  // namespace sumiro::test
