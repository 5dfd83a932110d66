#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Material;
class Ribbon;

/// Shows the stretch on the same node as a line on the minimap, coloured where it lies ahead on the player's route.
class WaypointContainerRenderer : public Component {
public:
    enum class Status { None, Visited, Unvisited };

    static constexpr Color ColorVisited{1, 1, 1, 1};
    static constexpr Color ColorUnvisited{0, 0.7f, 0.7f, 1};

    void SetVisited();
    /// Shares of the stretch, from its first waypoint.
    void SetUnvisited(float fromT, float toT);
    void SetColor(Color color);

private:
    void OnStart() override { Line(); }

    /// Made at its first use, since a path may be built before this has started.
    Ribbon& Line();
    void ColorRange(float fromT, float toT);

    Ref<Ribbon> _lineRenderer;
    std::shared_ptr<Material> _material, _materialOnTop;
    Status _status = Status::None;
    std::vector<Vec3> _positions;
    std::vector<float> _walked;  ///< Metres along the positions to each of them.
    float _unvisitedFromT = 0, _unvisitedToT = 1;
};

}  // namespace vantrel
