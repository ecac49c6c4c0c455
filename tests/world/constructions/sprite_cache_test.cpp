/*
 * Checks how the sprite cache counts its users and when it gives a sprite back to its pack. Take
 * records each delivery, while packs holds requests until Arrive answers them and resources
 * supplies sprites at once. Loads raise a sprite's count and unloads lower it, with the pack's
 * release due at zero.
 */
#include "construction_fixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct SpriteCache : ConstructionFixture {
    /// Asks for a sprite and notes what comes.
    void Take(const std::string& name)
    {
        // A null sprite is noted as "(none)", so a delivery without a sprite differs from no
        // delivery.
        Cache().Load(name, [this](const SpritePtr& sprite) { delivered.push_back(sprite ? sprite->name : "(none)"); });
    }

    std::vector<std::string> delivered;
};

TEST_F(SpriteCache, RequestsWhileAPackSpriteIsOnItsWayAreAnsweredWhenItComes)
{
    packs->names = {"ko_pier_s1_deck"};
    Take("ko_pier_s1_deck");
    Take("ko_pier_s1_deck");
    // A request without a callback still counts as a user: two deliveries follow, but the count is
    // 3.
    Cache().Load("ko_pier_s1_deck", nullptr);
    EXPECT_THAT(delivered, IsEmpty());
    EXPECT_EQ(packs->waiting.size(), 1u) << "the pack is asked once";

    packs->Arrive();
    EXPECT_THAT(delivered, ElementsAre("ko_pier_s1_deck", "ko_pier_s1_deck"));
    EXPECT_EQ(Cache().Count("ko_pier_s1_deck"), 3);
    EXPECT_EQ(Cache().GetSprite("ko_pier_s1_deck")->name, "ko_pier_s1_deck");
    EXPECT_EQ(Cache().Count("ko_pier_s1_deck"), 3) << "looking counts nobody";

    // The count goes 3, 2, 1 here, so nothing is released until the third unload.
    Cache().Unload("ko_pier_s1_deck");
    Cache().Unload("ko_pier_s1_deck");
    EXPECT_THAT(packs->released, IsEmpty());
    Cache().Unload("ko_pier_s1_deck");
    EXPECT_THAT(packs->released, ElementsAre("ko_pier_s1_deck"));
    EXPECT_EQ(Cache().GetSprite("ko_pier_s1_deck"), nullptr);

    Take("ko_pier_s1_deck");
    EXPECT_EQ(packs->waiting.size(), 1u) << "once released, it is loaded anew";
}

TEST_F(SpriteCache, ASpriteOfAGroupInMemoryIsDeliveredAtOnceAndNeverReleased)
{
    resources->names = {"deco_palm_0"};
    Take("deco_palm_0");
    Cache().Unload("deco_palm_0");
    Cache().Unload("deco_palm_0");
    EXPECT_NE(Cache().GetSprite("deco_palm_0"), nullptr);
    Take("deco_palm_0");
    EXPECT_THAT(delivered, ElementsAre("deco_palm_0", "deco_palm_0"));
    EXPECT_THAT(packs->released, IsEmpty());
}

TEST_F(SpriteCache, ASpriteThatNobodyHasIsLoggedOnceAndNeverDelivered)
{
    driver.Errors().Expect("ko_lost no sprite");
    Take("ko_lost");
    Take("ko_lost");
    packs->names = {"ko_gone"};
    Take("ko_gone");
    packs->Arrive(false);
    // The failed arrival is remembered, so this second request does not ask the pack again.
    Take("ko_gone");
    EXPECT_THAT(delivered, IsEmpty());
    EXPECT_THAT(packs->waiting, IsEmpty());
    EXPECT_EQ(Cache().Count("ko_lost"), 0);
    Cache().Unload("ko_lost");
    Cache().Unload("never_asked");
}

TEST_F(SpriteCache, WaitingReleasesHappenOnceEach)
{
    packs->names = {"ko_pier_s1_deck"};
    Take("ko_pier_s1_deck");
    Take("ko_pier_s1_deck");
    packs->Arrive();
    // One queued release takes the count from 2 to 1; the second pass finds the queue empty, or
    // the count would reach 0.
    Cache().NeedUnload("ko_pier_s1_deck");
    Cache().UnloadWaitingAssets();
    Cache().UnloadWaitingAssets();
    EXPECT_EQ(Cache().Count("ko_pier_s1_deck"), 1);
}

} // namespace
} // namespace game
