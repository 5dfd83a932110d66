#pragma once

#include "engine/scene/Component.h"

/// Components that prepare an object once, when it is created.
namespace vantrel {

class BoxCollider;

/// Merges the meshes below it, which must then stand still.
class StaticBatchingChildren : public Component {
private:
    void OnCreate() override;
};

/// Writes baked occlusion into the vertex colours of its node's mesh, for all who share that mesh.
class MeshAO : public Component {
public:
    float shadowPower = 1;
    bool transferToAlphaChannel = false;
    std::vector<float> aoValues;  ///< One for each vertex: 1 is open, 0 is shut in.

    void Describe(Fields& fields) override;

    /// Does nothing when the values do not fit the mesh.
    void TransferAO();
    void ClearAO();

private:
    void OnCreate() override { TransferAO(); }
};

/// Loads a scene that its own one needs, unless that is loaded.
class SceneDependencyRuntimeLoader : public Component {
public:
    static bool IsSceneLoaded(std::string_view sceneName);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    std::string _requiredSceneName;
};

/// Mirrors the size of a box along with its node.
class NegativeBoxColliderFix : public Component {
public:
    Ref<BoxCollider> coll;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
};

}  // namespace vantrel
