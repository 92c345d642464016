#pragma once

#include <gtest/gtest.h>

#include "LogLines.h"
#include "ember/Scene.h"
#include "ember/Stage.h"

// Starts every engine test from a clean stage running one plain scene, with logs captured.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ember::Stage::getInstance()->reset();
        scene = ember::Scene::create();
        stage()->runWithScene(scene);
    }
    void TearDown() override { ember::Stage::getInstance()->reset(); }

    static ember::Stage* stage() { return ember::Stage::getInstance(); }

    ember::Scene* scene = nullptr;
    sumiro::test::LogLines logs;
};

// A node that reports its destruction.
class Probe : public ember::Node {
public:
    static Probe* make(bool* destroyed) {
        auto* p = new Probe();
        p->destroyed_ = destroyed;
        p->autorelease();
        return p;
    }
    ~Probe() override {
        if (destroyed_) *destroyed_ = true;
    }

private:
    bool* destroyed_ = nullptr;
};
