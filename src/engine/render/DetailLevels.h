#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

class Renderer;
struct View;

/// Shows one of several sets of renderers, by how large the object is on the screen. Below the last level it shows
/// none. While it is disabled all of them are drawn.
class DetailLevels : public Component {
public:
    struct Level {
        float screenHeight = 0;  ///< The share of the view's height down to which this level is shown.
        std::vector<Ref<Renderer>> renderers;

        void Describe(Fields& fields);
    };

    /// How many levels coarser its shadows are cast, though never below the last level. Where each level simplifies
    /// the meshes of the one before, the sun's map cannot tell them apart.
    int coarserShadows = 0;

    /// The finest first.
    const std::vector<Level>& Levels() const { return _levels; }
    /// Also measures the object anew. At most 32.
    void SetLevels(std::vector<Level> levels);

    /// -1 when it is too small to be shown. From a shadow map's view it is `coarserShadows` coarser.
    int LevelFor(const View& view) const;
    int LevelAt(float screenHeight) const;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Join();
    void Leave();
    void Measure() const;
    int LevelSeenFrom(const View& view) const;

    std::vector<Level> _levels;
    mutable Vec3 _localCenter;
    mutable float _localSize = -1;  ///< The longest side; negative until it is measured.
    mutable uint64_t _lastView = 0;
    mutable int _lastLevel = 0;
};

}  // namespace vantrel
