#pragma once

#include "engine/scene/Component.h"
#include "game/car/model/parts/CarPartPositions.h"

namespace vantrel {

// These are modelled once and fitted to every body. Their anchors are in metres in their own space, and `FitTo` expects
// the part to be a child of the body.

struct MufflerAnchorPoint {
    Vec3 anchor;
    float width = 0.1f;
    float height = 0.1f;

    void Describe(Fields& fields);

    Vec3 GetLocalCenterAnchor() const { return anchor; }
    Vec3 GetLocalTopAnchor() const { return anchor + UP * (height / 2); }
    Vec3 GetWorldCenterAnchor(const Node& muffler) const { return muffler.PointToWorld(anchor); }
};

/// Where flames and smoke come out.
struct MufflerExhaustPoint {
    Vec3 position;
    float angleX = 0;  ///< Degrees off straight backwards.
    float angleY = 0;

    void Describe(Fields& fields);

    Vec3 GetWorldPosition(const Node& muffler) const { return muffler.PointToWorld(position); }
    Vec3 GetWorldDirection(const Node& muffler) const;
};

class CarModelMuffler : public Component {
public:
    MufflerAnchorPoint anchor;
    std::vector<MufflerExhaustPoint> exhaustPoints;

    void Describe(Fields& fields) override;

    void FitTo(const MufflerPosition& mount, bool isMirrored);
};

struct SplitterAnchorPoint {
    float y = 0;
    float z = 0;
    float width = 2;
    float length = 0.6f;

    void Describe(Fields& fields);

    Vec3 GetLocalLeftAnchor() const { return {-width / 2, y, z}; }
    Vec3 GetLocalRightAnchor() const { return {width / 2, y, z}; }
    Vec3 GetWorldLeftAnchor(const Node& splitter) const { return splitter.PointToWorld(GetLocalLeftAnchor()); }
    Vec3 GetWorldRightAnchor(const Node& splitter) const { return splitter.PointToWorld(GetLocalRightAnchor()); }
};

class CarModelSplitter : public Component {
public:
    SplitterAnchorPoint anchor;
    MeshRenderers wideKitTargets;  ///< Flared with the front arches.

    void Describe(Fields& fields) override;

    void FitTo(const SplitterPosition& mount);
};

struct RearDiffuserAnchorPoint {
    float y = 0;
    float z = 0;
    bool isWidthScale = false;  ///< Stretched to the body's width.
    float width = 0.6f;

    void Describe(Fields& fields);

    Vec3 GetLocalAnchor() const { return {0, y, z}; }
    Vec3 GetWorldAnchor(const Node& diffuser) const { return diffuser.PointToWorld(GetLocalAnchor()); }
};

class CarModelRearDiffuser : public Component {
public:
    RearDiffuserAnchorPoint anchor;

    void Describe(Fields& fields) override;

    void FitTo(const RearDiffuserPosition& mount);
};

}  // namespace vantrel
