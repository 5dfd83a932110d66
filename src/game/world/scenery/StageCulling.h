#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Marks a prop that is switched off while the camera is far away. It loses its parent, so it must not rely on that.
class StageCullingObject : public Component {};

/// One cell of the grid.
class StageCullingContainer : public Component {
public:
    float size = 0;
    std::vector<Ref<StageCullingObject>> objects;

    void Describe(Fields& fields) override;

    Bounds bounds() const { return Bounds::Around(GetNode().Position(), Vec3(size)); }
    void AddObject(const Ref<StageCullingObject>& object) { objects.push_back(object); }
    /// Does nothing before it has started, which an empty cell never does.
    void SetVisible(bool isVisible);

private:
    void OnStart() override;

    Ref<Node> _root;
};

/// During a mission, keeps only the props in the 3 by 3 cells around the game camera active. Without a stored grid it
/// builds one when it starts.
class StageCullingSystem : public Component {
public:
    float containerSize = 300;
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    int countX = 0, countZ = 0;
    std::vector<Ref<StageCullingContainer>> containers;  ///< z runs fastest.

    void Describe(Fields& fields) override;

    /// From the props of its own scene. Once cells have started, their props go with them.
    void CreateContainers();
    void RemoveInvalidCullingObjects();
    /// Empty outside the grid.
    std::optional<Int2> GetIndices(Vec2 positionXZ) const;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    std::vector<Ref<StageCullingObject>> FindProps() const;

    bool _isInitialized = false;
};

}  // namespace vantrel
