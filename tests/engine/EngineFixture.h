#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ember/Log.h"
#include "ember/Scene.h"
#include "ember/Stage.h"

// Starts every engine test from a clean stage running one plain scene, with logs captured.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ember::Stage::getInstance()->reset();
        ember::setLogSink([this](const std::string& line) { logs.push_back(line); });
        scene = ember::Scene::create();
        stage()->runWithScene(scene);
    }
    void TearDown() override {
        ember::Stage::getInstance()->reset();
        ember::setLogSink({});
    }

    static ember::Stage* stage() { return ember::Stage::getInstance(); }
    // Runs frames until the given frame number (counted from the reset) has run.
    static void runToFrame(uint64_t frame) {
        while (stage()->getFrameCount() < frame)
            stage()->stepFrame();
    }
    bool logged(const std::string& part) const {
        for (const auto& line : logs) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    ember::Scene* scene = nullptr;
    std::vector<std::string> logs;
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
