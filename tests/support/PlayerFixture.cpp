/*
 * Makes the writable folder before the player launches on it, and destroys the player before the
 * base fixture is torn down.
 */
#include "PlayerFixture.h"

#include <filesystem>

namespace sumiro::test {

void PlayerFixture::SetUp() {
    GameFixture::SetUp();
    std::filesystem::create_directories(writable());
    player = std::make_unique<Player>(Player::Options{packRoot(), writable().string() + "/"});
    // A fatal failure here keeps the test body from running.
    ASSERT_TRUE(player->isLaunched());
}

void PlayerFixture::TearDown() {
    player.reset();
    GameFixture::TearDown();
}

}  // namespace sumiro::test
