/*
 * Checks the two links between the game and the minimap: icons that fade near the rim, and a
 * target that follows the player's car.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/ImageBox.h"
#include "game/driving/CarPhysics.h"
#include "game/world/map/MiniMapAdapters.h"
#include "kit/minimap/MiniMap.h"
#include "tests/support/GameTest.h"

namespace vantrel {
namespace {

using MiniMapAdapters = GameTest;

TEST_F(MiniMapAdapters, AnIconFadesOutTowardsTheRimOfTheMap) {
    LoadScene(R"(nodes:
  - name: Map
    Canvas: {}
    children:
      - name: Disc
        Widget: {size: [200, 200]}
        children: [{name: Icon, Widget: {size: 10}, ImageBox: {}, MiniMapIconTransparency: {}}])");
    Node& icon = *Scenes::FindNode("Disc/Icon");
    const ImageBox& image = *icon.Get<ImageBox>();
    const struct {
        Vec2 at;
        // The disc is 200 wide, so its rim is at 100. Up to 80 an icon is opaque, also on the
        // diagonal, where 56.57 both ways makes 80. It then fades to 0.2 just inside the rim and
        // vanishes on it.
        float alpha;
    } cases[] = {{{0, 0}, 1}, {{0, 80}, 1}, {{-56.57f, -56.57f}, 1}, {{99.9f, 0}, 0.2f}, {{0, 100}, 0}, {{120, 0}, 0}};
    for (const auto& c : cases) {
        icon.SetLocalPosition(Vec3(c.at, 0));
        game.RunFrames(1);
        EXPECT_NEAR(image.color.a, c.alpha, 0.01f) << c.at.x << ", " << c.at.y;
    }
}

TEST_F(MiniMapAdapters, TheMapFollowsThePlayersCarAtGroundLevel) {
    StartGame();
    Play("mission lakeside_free_roam\nwait 1");
    const Ref<MiniMap> map = Scenes::Find<MiniMap>();
    ASSERT_TRUE(map && map->target);
    const Node& car = CarPhysics::player->GetNode();
    // The target hangs from the car, yet its world height stays 0 whatever the car's own height.
    EXPECT_EQ(map->target->Parent(), &car);
    EXPECT_EQ(map->target->Position().y, 0);
    EXPECT_NEAR(map->target->Position().x, car.Position().x, 1e-3f);
    EXPECT_NEAR(map->target->Position().z, car.Position().z, 1e-3f);
}

}  // namespace
}  // namespace vantrel
