#include "App/ProcessState.h"

#include "App/StandInActivity.h"
#include "Manager/AdManager.h"
#include "Manager/CsvManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "ember/Audio.h"
#include "ember/AutoreleasePool.h"
#include "ember/Log.h"
#include "ember/Random.h"
#include "ember/Settings.h"
#include "ember/Stage.h"

namespace {

// The managers outlive the stage; their pointers into its scenes and their overlay flags go.
void forgetScenes() {
    SceneManager::getInstance()->currentScene = nullptr;
    SceneManager::getInstance()->physicsScene = nullptr;
    auto* game = GameManager::getInstance();
    game->endIgnoringInteractionEvents();
    game->setItemViewLayerFlg(false);
    game->setMenuLayerFlg(false);
    game->setTutorialFlg(false);
    game->setHintViewFlg(false);
    GameManager::isTouch = false;
    MemoManager::getInstance()->enableFlg = false;
    AdManager::getInstance()->setFlg(false);
    AdManager::RewardADState = 0;
}

}  // namespace

void ProcessState::reset() {
    ember::Stage::getInstance()->reset();
    forgetScenes();
    forgetTables();
    ember::Settings::getInstance()->reload();
    ember::Audio::getInstance()->reset();
    ember::Random::getInstance()->reset();
    StandInActivity::getInstance().reset();
    ember::setLogSink({});  // last, so that a capture still hears what the steps above logged
}

void ProcessState::forgetTables() {
    ItemManager::destroyInstance();  // its handles point into the tables
    ProgressManager::destroyInstance();
    CsvManager::destroyInstance();
    ProgressManager::resetLockEntries();
    ember::AutoreleasePool::getInstance()->drainAll();
}
