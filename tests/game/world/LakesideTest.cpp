#include "engine/core/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/DetailLevels.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/assets/Mesh.h"
#include "engine/scene/Scenes.h"
#include "game/world/stages/StageAtlas.h"
#include "tests/support/EngineTest.h"
#include "tools/playtest/driving/LaneSurvey.h"

namespace vantrel {
namespace {

using Lakeside = EngineTest;

TEST_F(Lakeside, EveryLaneMeetsOnlyRoadWithNoHoleTerrainOrPropOnIt) {
    game.MountPacks();
    ASSERT_TRUE(Scenes::Load("Lakeside"));
    game.RunFrames(2);

    LaneSurvey survey;
    survey.Survey(*Scenes::Find<StageMap>()->atlas);
    EXPECT_GT(survey.rays, 100000) << "a ray every metre of every lane of 13 km of roads";
    EXPECT_TRUE(survey.IsClean()) << Strings::Join(survey.problems, "\n");
}

TEST_F(Lakeside, WhatIsBuiltWithinACarsReachIsSolid) {
    game.MountPacks();
    ASSERT_TRUE(Scenes::Load("Lakeside"));
    game.RunFrames(2);

    // Buildings, their trimmings, signs, bridges and stunts are drawn without colliders of their own: boxes stand in
    // for them. Every drawn point between a car's sills and its roof must be inside one, or just behind its face.
    constexpr float SILLS = 0.35f, ROOF = 1.5f, PROUD = 1, WITHIN = 0.3f, ENCLOSURE = 30;  ///< Metres.
    // The windmill's octagonal base stands up to half a metre out of its square box, which has no corner that
    // nothing shows.
    const LayerSet built = LayerSet::Of({"Building", "PropLarge", "PropSmall"});
    const auto isScenery = [&](const Node& node) { return built.Contains(node.Layer()) && node.Name() != "Windmill"; };
    // A coarser copy of a cell is drawn only from afar, out of any car's reach.
    const auto isFarCopy = [](const Node& node) {
        const Ref<DetailLevels> levels = node.Parent() ? node.Parent()->Get<DetailLevels>() : Ref<DetailLevels>();
        if (!levels || levels->Levels().empty()) return false;
        const auto& nearest = levels->Levels().front().renderers;
        return std::ranges::none_of(nearest, [&](const Ref<Renderer>& shown) { return &shown->GetNode() == &node; });
    };
    const RayFilter water{LayerSet::Of({"Water"}), Triggers::Include};
    const RayFilter ground{LayerSet::Of({"Road", "Terrain"})};
    const RayFilter solid{LayerSet::Of({"Default", "Road", "Terrain", "Building", "PropLarge", "PropSmall", "Wall"})};
    int points = 0;
    std::vector<std::string> hollow;
    for (const Ref<MeshRenderer>& renderer : Scenes::FindAll<MeshRenderer>()) {
        const Node& node = renderer->GetNode();
        if (!isScenery(node) || isFarCopy(node) || node.InParents<Collider>() || !renderer->mesh) continue;
        const Mesh& mesh = *renderer->mesh;
        const auto probe = [&](Vec3 local, Vec3 normal) {
            const Vec3 point = TransformPoint(node.WorldMatrix(), local);
            const std::optional<RayHit> below = Physics::Raycast({point, -UP}, ROOF, ground);
            // Under water a car is taken out at once.
            if (!below || below->distance < SILLS || Physics::Raycast({point, UP}, ENCLOSURE, water)) return;
            ++points;
            const Vec3 out = Normalize(TransformVector(node.WorldMatrix(), normal));
            // From outside, or, for the face of something that stands within a solid, from the other side.
            if (Physics::Raycast({point + out * PROUD, -out}, PROUD + WITHIN, solid) ||
                Physics::Raycast({point - out * PROUD, out}, PROUD + WITHIN, solid))
                return;
            // A lip that stands out of a solid by less than a hand does no harm, and a face buried deep inside one
            // is out of reach: a ray that starts within a solid does not meet it, but every ray towards the point does.
            const std::array ways{RIGHT, -RIGHT, UP, -UP, FORWARD, -FORWARD};
            const auto isNear = [&](Vec3 way) { return Physics::Raycast({point, way}, WITHIN, solid).has_value(); };
            const auto isShut = [&](Vec3 way) {
                return Physics::Raycast({point + way * ENCLOSURE, -way}, ENCLOSURE, solid).has_value();
            };
            if (std::ranges::any_of(ways, isNear) || std::ranges::all_of(ways, isShut)) return;
            if (hollow.size() < 12) {
                hollow.push_back(fmt::format("{} at [{:.1f}, {:.1f}, {:.1f}]", node.Name(), point.x, point.y, point.z));
            }
        };
        // The middles of the faces too, as a wall has corners only at its foot and its top.
        for (const Mesh::Indices& part : mesh.parts) {
            for (size_t i = 0; i + 2 < part.size(); i += 3) {
                const Vec3 a = mesh.positions[part[i]], b = mesh.positions[part[i + 1]],
                           c = mesh.positions[part[i + 2]];
                // A ray along a face to its very corner may graze the edge of the box behind it.
                const Vec3 middle = (a + b + c) / 3.f, normal = Normalize(Cross(b - a, c - a));
                for (const Vec3 corner : {a, b, c}) probe(Mix(corner, middle, 0.2f), normal);
                probe(middle, normal);
            }
        }
    }
    EXPECT_GT(points, 1000);
    EXPECT_TRUE(hollow.empty()) << Strings::Join(hollow, "\n");
}

}  // namespace
}  // namespace vantrel
