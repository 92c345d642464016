#pragma once

#include <memory>

#include "GameFixture.h"
#include "Player.h"

namespace sumiro::test {

/// GameFixture with the console player launched on the pack and the fixture's writable folder.
class PlayerFixture : public GameFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<Player> player;
};

}  // namespace sumiro::test
