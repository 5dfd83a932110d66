#include "engine/core/Strings.h"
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

}  // namespace
}  // namespace vantrel
