// Engine hot paths: one frame of a busy tree, and one touch among many listeners.
#include <benchmark/benchmark.h>

#include "ember/Actions.h"
#include "ember/Scene.h"
#include "ember/Stage.h"
#include "ember/Touch.h"
#include "ember/TouchListener.h"

using namespace ember;

namespace {

// A node whose per-frame hook moves it a little, like the mini-games do.
class Mover : public Node {
public:
    void update(float dt) override { setPositionX(getPositionX() + dt); }
};

// 1,000 nodes in a tree four deep, 200 running actions, 50 per-frame updates.
void buildBusyScene() {
    Stage* stage = Stage::getInstance();
    stage->reset();
    Scene* scene = Scene::create();
    stage->runWithScene(scene);
    std::vector<Node*> nodes;
    for (int i = 0; i < 1000; ++i) {
        auto* n = new Mover();
        n->init();
        n->autorelease();
        Node* parent = i < 10 ? static_cast<Node*>(scene) : nodes[static_cast<size_t>(i / 10)];
        parent->addChild(n, i % 3 - 1);
        nodes.push_back(n);
    }
    for (int i = 0; i < 200; ++i) {
        nodes[static_cast<size_t>(i * 5)]->runAction(RepeatForever::create(
            Sequence::create({MoveBy::create(0.5, Vec2(10, 0)), FadeTo::create(0.25, 51),
                              MoveBy::create(0.5, Vec2(-10, 0)), FadeIn::create(0.25)})));
    }
    for (int i = 0; i < 50; ++i)
        nodes[static_cast<size_t>(i * 20 + 3)]->scheduleUpdate();
    stage->stepFrame();  // settles the pool and starts the actions
}

void BM_FrameOfBusyTree(benchmark::State& state) {
    buildBusyScene();
    for (auto _ : state)
        Stage::getInstance()->stepFrame();
    Stage::getInstance()->reset();
}
BENCHMARK(BM_FrameOfBusyTree);

void BM_TouchAmong200Listeners(benchmark::State& state) {
    Stage* stage = Stage::getInstance();
    stage->reset();
    Scene* scene = Scene::create();
    stage->runWithScene(scene);
    int asked = 0;
    for (int i = 0; i < 200; ++i) {
        Node* n = Node::create();
        n->setGlobalZOrder(static_cast<float>(i % 4));
        (i < 100 ? static_cast<Node*>(scene) : scene->getChildren()[static_cast<size_t>(i - 100)])
            ->addChild(n);
        auto* l = TouchListener::create();
        l->onTouchBegan = [&asked](Touch*) {
            ++asked;
            return false;
        };
        stage->getDispatcher()->addListener(l, n);
    }
    stage->stepFrame();
    for (auto _ : state) {
        stage->touchBegan(Vec2(320, 568));
        stage->touchEnded(Vec2(320, 568));
    }
    benchmark::DoNotOptimize(asked);
    stage->reset();
}
BENCHMARK(BM_TouchAmong200Listeners);

}  // namespace
