#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace vantrel {

class CarModel;
class CarWheelImpostor;
class DetailGenerator;
class MeshCombiner;

/// Makes a mission's car cheaper to draw once it is built; it cannot be changed afterwards. The steps are meant to run
/// in this order, one a frame. The player's car gets only the first two.
class CarModelOptimizer : public Component {
public:
    /// Each gathers one kind of part. What lies under the last is neither combined nor simplified.
    Ref<Node> bodyworkRoot, spoilerRoot, lightsRoot, wheelsRoot, mufflersRoot, nonOptimizedRoot;
    /// Disabled in the template.
    Ref<MeshCombiner> combinerBodywork;
    Ref<DetailGenerator> lodBodywork, lodSpoiler, lodMufflers;
    /// Inactive in the template, and in the order of `CarModel::GetWheels`.
    std::array<Ref<CarWheelImpostor>, 4> alloyWheelImpostors;
    Ref<Node> wheelLOD0;  ///< A plain drum along x, inactive.
    /// About as many as the body's stand-in in the sun's map has, made when the meshes are combined.
    int shadowTriangles = 1000;

    void Describe(Fields& fields) override;

    /// Flattens the underside of the body's colliders, so that it does not catch on kerbs.
    void SafeColliders();
    /// Also hands the shadows of the body, its bolt-ons and its wheels to simplified stand-ins: the sun's map could not
    /// tell them from the parts themselves, which are the most that its pass draws.
    void CombineMeshes();
    void CreateLODs();
    /// Pulls in the vertices that simplifying has left outside the original's bounds.
    void CheckLODsBounds();
    /// Adds the drum as the last level of each wheel whose template has levels of its own.
    void AddWheelLOD0();
    void CreateAlloyWheelImpostors();

    /// Destroys the combiner and the generators. What they have made stays.
    void CleanMemory();

private:
    void OnCreate() override;
    void SetupHierarchy();
    Ref<DetailGenerator> AddGeneratorTo(Node& node) const;
    void CastShadowsOfStandIns();
    /// Switches off the shadows of the parts, which may have gained renderers since.
    void LeaveShadowsToStandIns() const;
    Routine CastTwoSidedShadows();

    Ref<CarModel> _model;
    Ref<DetailGenerator> _lodHeadlightsOff, _lodHeadlightsOn;
    bool _hierarchySetup = false;
    bool _hasShadowStandIns = false;
};

}  // namespace vantrel
