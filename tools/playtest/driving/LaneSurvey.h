#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/world/stages/StageAtlas.h"

namespace vantrel {

/// Casts rays down every lane of a stage's roads, looking for what a car should never meet there: a hole, the
/// terrain, a prop, or a kink in the surface.
class LaneSurvey {
public:
    /// Metres by which the road may bend up or down from one ray to the next before it counts as a kink.
    static constexpr float KINK_LIMIT = 0.05f;

    int rays = 0, holes = 0, kinks = 0, terrain = 0, props = 0;
    int freeRoamProps = 0;              ///< Put on a lane on purpose, for free roam alone.
    std::vector<std::string> problems;  ///< The first few, with their road and place.

    void Survey(const StageAtlas& atlas);
    void Survey(const std::string& name, const StageAtlas::Road& road);
    void Print() const;

    /// Kinks are only listed: a car rides over a few centimetres.
    bool IsClean() const { return holes + terrain + props == 0; }

private:
    /// The height of the road there, if it is what the ray meets first.
    std::optional<float> Cast(const std::string& road, Vec3 point);
    void Report(int& count, const std::string& road, Vec3 point, const std::string& what);
};

}  // namespace vantrel
