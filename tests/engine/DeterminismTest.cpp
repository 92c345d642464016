/*
 * Plays one scripted scene for 600 frames and folds the state of its nodes, frame by frame, into a
 * single 64-bit number. Two runs in a row must give the same number, and it must equal a stored
 * one. Both runs use the same stage, so each begins by resetting it. The hash depends on order, so
 * a changed draw order shows up just as a changed position does.
 */
#include <bit>
#include <cstring>

#include "EngineFixture.h"
#include "ember/Actions.h"
#include "ember/Widget.h"

using namespace ember;

namespace {

// FNV-1a over the state of every node of the running scene, frame by frame.
class StateHash {
public:
    void add(uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            hash_ ^= (v >> (8 * i)) & 0xFF;
            hash_ *= 1099511628211ull;
        }
    }
    // Takes the exact bit pattern with no tolerance, so a difference in the last bit changes the
    // hash, and even 0.0 and -0.0 count as different.
    void add(float f) { add(static_cast<uint64_t>(std::bit_cast<uint32_t>(f))); }
    void addScene(Scene* scene) {
        scene->visitInDrawOrder([this](Node* n) {
            add(n->getPosition().x);
            add(n->getPosition().y);
            add(n->getRotation());
            add(n->getScaleX());
            add(n->getScaleY());
            // Visibility sits in bit 8, above an opacity of 0 to 255: a visible opaque node gives
            // 0x1FF, a hidden one 0xFF.
            add(static_cast<uint64_t>(n->getOpacity()) | (n->isVisible() ? 0x100u : 0u));
        });
    }
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = 14695981039346656037ull;
};

// A mover that steps by fixed points per frame, like the per-frame mini-game code.
class Walker : public Node {
public:
    void update(float) override {
        setPositionX(getPositionX() + 1.5f);
        // Exactly 640 is still allowed. A walker starting at 500 is at 639.5 after 93 steps; the
        // 94th gives 641 and puts it back to 0.
        if (getPositionX() > 640) setPositionX(0);
    }
};

class DeterminismTest : public EngineFixture {
protected:
    uint64_t scriptedRun() {
        stage()->reset();
        Scene* room = Scene::create();
        stage()->runWithScene(room);
        for (int i = 0; i < 12; ++i) {
            auto* w = new Walker();
            w->init();
            w->autorelease();
            const float f = static_cast<float>(i);
            w->setPosition(f * 50.0f, f * 30.0f);
            room->addChild(w, i % 3 - 1);
            if (i % 2 == 0) w->scheduleUpdate();
            w->runAction(RepeatForever::create(
                Sequence::create({EaseInOut::create(MoveBy::create(0.3 + i * 0.05, Vec2(0, 40)), 2),
                                  FadeTo::create(0.2, 51), RotateTo::create(0.5, 360.0f * (f + 1)),
                                  FadeIn::create(0.1), MoveBy::create(0.25, Vec2(0, -40))})));
        }
        Widget* button = Widget::create();
        button->setContentSize(Size(200, 200));
        button->setPosition(320, 568);
        button->setTouchEnabled(true);
        button->addTouchEventListener([room](Ref* sender, Widget::TouchEventType t) {
            if (t != Widget::TouchEventType::ENDED) return;
            auto* self = static_cast<Node*>(sender);
            self->runAction(Spawn::create({ScaleTo::create(0.2, 1.23f), RotateTo::create(0.4, 32)}));
            room->getChildren().front()->stopAllActions();
        });
        room->addChild(button);

        StateHash hash;
        for (int frame = 1; frame <= 600; ++frame) {
            // Taps fall on frames 97, 194, 291, 388, 485 and 582, the last two after the scene
            // change has been asked for.
            if (frame % 97 == 0) stage()->tap(Vec2(320, 568));
            if (frame == 450) stage()->replaceSceneWithFade(2.0f, Scene::create(), Color3B::WHITE);
            stage()->stepFrame();
            hash.add(stage()->getFrameCount());
            // As long as there is an outgoing scene, that one is hashed, because its replacement
            // has no children whose state could differ.
            hash.addScene(stage()->getOutgoingScene() ? stage()->getOutgoingScene()
                                                      : stage()->getRunningScene());
        }
        return hash.value();
    }
};

TEST_F(DeterminismTest, AScriptedRunGivesTheSameStateEveryTime) {
    const uint64_t first = scriptedRun();
    EXPECT_EQ(scriptedRun(), first);
    EXPECT_EQ(first, 0xbeb3c27488031fcfull) << std::hex << first;
}

}  // namespace
