/*
 * Loads picture lists from fixture folders and checks the sizes, colours and log lines they give.
 * The manifest is a single shared instance, so every test first points the file lookup at its own
 * root and reloads. Damaged entries are reported while loading, unknown names when they are asked
 * for.
 */
#include "ember/PictureManifest.h"

#include <gtest/gtest.h>

#include "EngineIoFixture.h"
#include "LogLines.h"

namespace ember {
namespace {

class PictureManifestTest : public ::testing::Test {
protected:
    void useRoot(const std::string& root) {
        test::useFixtureRoot(root, scratch_);
        // Without it the shared instance would go on answering from the list loaded before, and
        // would stay silent about names already reported.
        manifest_->reload();
    }

    PictureManifest* manifest_ = PictureManifest::getInstance();
    test::ScratchFolder scratch_;
    sumiro::test::LogLines log_;
};

TEST_F(PictureManifestTest, GivesNaturalSizesAndColours) {
    useRoot("pictures");
    EXPECT_EQ(manifest_->sizeOf("title.png"), Size(640, 1136));
    EXPECT_EQ(manifest_->colorOf("title.png"), Color3B(255, 128, 0));
    EXPECT_EQ(manifest_->sizeOf("kfqq.png"), Size(120.5f, 48));
    EXPECT_EQ(manifest_->colorOf("kfqq.png"), Color3B::WHITE);
    EXPECT_EQ(manifest_->sizeOf("res/kfqq.png"), Size(120.5f, 48));  // by its last component
    EXPECT_TRUE(manifest_->contains("res/kfqq.png"));
    // Every damaged entry is reported while loading and then missing.
    for (const char* bad : {"noSize.png", "badSize.png", "negative.png", "badColor.png"}) {
        EXPECT_EQ(log_.count({"pictures.json", bad, "skipped"}), 1u) << bad;
        EXPECT_FALSE(manifest_->contains(bad)) << bad;
    }
}

TEST_F(PictureManifestTest, AMissingNameIsLoggedOncePerNameUntilReload) {
    useRoot("pictures");
    log_.clear();
    EXPECT_EQ(manifest_->sizeOf("ghost.png"), Size());
    EXPECT_EQ(manifest_->sizeOf("ghost.png"), Size());
    EXPECT_EQ(manifest_->sizeOf("other.png"), Size());
    EXPECT_EQ(log_.count({"ghost.png"}), 1u);
    EXPECT_EQ(log_.count({"other.png"}), 1u);

    manifest_->reload();
    // Called for its log line alone; the size does not matter here.
    manifest_->sizeOf("ghost.png");
    // The log was not cleared after the first round, so this is one line from before the reload
    // and one from after it.
    EXPECT_EQ(log_.count({"ghost.png"}), 2u);
}

TEST_F(PictureManifestTest, AMissingOrBrokenManifestIsLoggedAndGivesNoSizes) {
    struct Case {
        const char* root;
        std::vector<std::string> logged;
    };
    // The first root has no manifest at all, the second has one that does not parse. Both must
    // give an empty size and not stop the caller.
    const Case cases[] = {
        {"files", {"cannot find", "res/pictures.json"}},
        {"brokenpictures", {"pictures.json", "invalid JSON at byte 41"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        // Drops the two lines of the previous case, which would otherwise break the exact count
        // below.
        log_.clear();
        useRoot(c.root);
        EXPECT_EQ(manifest_->sizeOf("a.png"), Size());
        ASSERT_EQ(log_.lines().size(), 2u);  // the manifest, then the name
        for (const std::string& piece : c.logged) {
            EXPECT_NE(log_.lines()[0].find(piece), std::string::npos) << log_.lines()[0];
        }
    }
}

}  // namespace
}  // namespace ember
