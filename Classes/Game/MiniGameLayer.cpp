/*
 * Runs the frame around a mini-game: loading its scene, paging through the tutorial and handing a
 * win to the rest of the program. The derived game calls initWithLayerFile() first, because the
 * part lookups use the root and name it stores, and then findTutorialParts(). Taps lead to
 * tutorial(), whose fade-out ends in turnPage(); tutorialPage carries the progress between them
 * until the derived finishTutorial() takes over. close() records the win before it has the game
 * scene remove the host.
 */
#include "Game/MiniGameLayer.h"

#include "Data/Condition.h"
#include "Data/Constants.h"
#include "Data/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Objects/DelayedCall.h"
#include "Screens/GameScene.h"
#include "ember/Actions.h"
#include "ember/ImageView.h"
#include "ember/Log.h"
#include "ember/Particle.h"
#include "ember/SceneReader.h"

namespace {
constexpr float kFileFadeSeconds = 0.2f;

constexpr float kStartBlockSeconds = 2.0f;
constexpr float kStartVolume = 0.7f;
constexpr float kPageFadeSeconds = 1.0f;
constexpr float kNextPageDelay = 0.5f;
constexpr uint8_t kOpaque = 255;

// SecondGameLayer times its setup() to the end of this fade-in, so a change here has to be matched
// there.
constexpr float kFlashIn = 0.5f;
constexpr float kFlashStay = 2.5f;
constexpr float kFlashOut = 0.5f;

// An earlier win needs no cover; the first one covers the 2 s until the fan corner opens and its
// unlocking scene.
constexpr float kReplayCloseBlock = 0.2f;
constexpr float kFirstWinCloseBlock = 6.0f;

constexpr float kCollisionVolume = 0.7f;
constexpr float kStarDelay = 0.1f;
constexpr float kStarScale = 0.5f;
constexpr int kStarDepth = 100;
constexpr float kStarSeconds = 2.0f;

GameManager* blocking() {
    return GameManager::getInstance();
}
}  // namespace

void MiniGameLayer::onContactBegin(ember::PhysicsContact&) {}

void MiniGameLayer::stopGame() {}

void MiniGameLayer::runPlayer() {}

// A missing file still counts as success and leaves root null, so the derived game has to check
// its parts before it uses them.
bool MiniGameLayer::initWithLayerFile(const char* name, ProgressManager::ConditionType condition,
                                      float physicsSpeed) {
    if (!BaseLayer::initWithColor(ember::Color4B::WHITE)) return false;
    layerName = name;
    winCondition = condition;
    root = ember::SceneReader::load(name);
    if (root) {  // else the reader has logged the file
        addChild(root);
        root->setOpacity(0);
        root->runAction(ember::FadeIn::create(kFileFadeSeconds));
    }
    SceneManager::getInstance()->setGravity(ember::Vec2::ZERO, physicsSpeed);
    return true;
}

ObjectParts MiniGameLayer::parts() const {
    return ObjectParts(layerName, root);
}

// Missing pages are stored as null, which keeps tutorial_1 at index 0 and lets hasTutorialParts()
// see the gap. Pages are appended, so a second call would double the list.
void MiniGameLayer::findTutorialParts(int pageCount) {
    namespace Name = ObjectConstants::ObjectName;
    black = parts().named(Name::BLACK);
    frame = parts().named<ember::ImageView>(Name::FRAME);
    for (int page = 1; page <= pageCount; ++page)
        pages.push_back(parts().named(Name::TUTORIAL_ + std::to_string(page)));
}

bool MiniGameLayer::hasTutorialParts() const {
    for (const ember::Widget* page : pages) {
        if (!page) return false;
    }
    return black && frame;
}

void MiniGameLayer::pressStart() {
    blocking()->beginIgnoringInteractionEvents(kStartBlockSeconds);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GAME_PUSH, kStartVolume);
}

void MiniGameLayer::tutorial() {
    black->setTouchEnabled(true);
    const auto count = static_cast<int>(pages.size());
    // Opacity doubles as the busy flag: a page in mid-fade is below 255, so another tap cannot
    // start a second fade-out and skip a page. With 3 pages, index 3 means the tutorial is over.
    if (tutorialPage >= count || pages[static_cast<size_t>(tutorialPage)]->getOpacity() != kOpaque) return;
    pages[static_cast<size_t>(tutorialPage)]->runAction(ember::Sequence::create(
        {ember::FadeOut::create(kPageFadeSeconds), ember::CallFunc::create([this] { turnPage(); })}));
}

void MiniGameLayer::turnPage() {
    ++tutorialPage;
    if (tutorialPage >= static_cast<int>(pages.size())) {
        finishTutorial();
        return;
    }
    // The new page is fully shown 0.5 + 1 = 1.5 s from here, and tutorial() turns no page before
    // that.
    pages[static_cast<size_t>(tutorialPage)]->runAction(ember::Sequence::create(
        {ember::DelayTime::create(kNextPageDelay), ember::FadeIn::create(kPageFadeSeconds)}));
}

void MiniGameLayer::flashBlack() {
    black->setTouchEnabled(false);
    black->runAction(
        ember::Sequence::create({ember::FadeIn::create(kFlashIn), ember::DelayTime::create(kFlashStay),
                                 ember::FadeOut::create(kFlashOut)}));
}

void MiniGameLayer::close() {
    auto* progress = ProgressManager::getInstance();
    // Read before the condition is completed below; read afterwards, a first win would look like
    // an earlier one and get the short block.
    const bool wonBefore = progress->getCondition(winCondition)->isComplate();
    blocking()->createTouchBlockLayer(wonBefore ? kReplayCloseBlock : kFirstWinCloseBlock);
    progress->complateCondition(winCondition);
    if (auto* game = dynamic_cast<GameScene*>(SceneManager::getInstance()->currentScene)) {
        game->removeObjectLayer();
        return;
    }
    ember::log("MiniGameLayer: the current scene layer is not the game scene; the host stays open");
}

void MiniGameLayer::showParticle(ember::Vec2 point) {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::COLLISION, kCollisionVolume);
    DelayedCall::after(*this, kStarDelay, [this, point] {
        auto* star = ember::Particle::create(Constants::Particle::STAR);
        if (!star) return;
        star->setScale(kStarScale);
        star->setPosition(point);
        addChild(star, kStarDepth);
        // Scheduled on the star itself and counted from its creation, so the star goes 0.1 + 2 =
        // 2.1 s after the call.
        DelayedCall::after(*star, kStarSeconds, [star] { star->removeFromParent(); });
    });
}
