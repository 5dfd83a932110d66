#pragma once

#include "engine/math/Math.h"
#include "game/car/model/parts/CarMaterialGroup.h"

namespace vantrel {

class Node;

// Where a body takes each bolt-on part, in metres in the body's space. The part's anchor is moved to meet it.

struct SpoilerPosition {
    float centerZ = -2;  ///< Where the rear of the feet stands in the middle of the boot lid,
    float sideZ = -2;    ///< and where at `maxAnchorWidth`.
    float maxAnchorWidth = 0.5f;
    float height = 1;
    float maxSpoilerWidth = 1.8f;

    void Describe(Fields& fields);

    Vec3 GetLeftAnchorPosition() const { return {-maxAnchorWidth / 2, height, sideZ}; }
    Vec3 GetCenterAnchorPosition() const { return {0, height, centerZ}; }
    Vec3 GetCenterAnchorWorldPosition(const Node& body) const;
};

struct MufflerPosition {
    /// Which point of the muffler meets `position`.
    enum class Alignment { Center, Top };

    Vec3 position{0, 0.2f, -2.3f};
    float angleX = 0;
    float angleY = 180;  ///< 180 leaves the muffler as it was modelled, pointing backwards.
    Alignment alignment = Alignment::Center;

    void Describe(Fields& fields);

    Vec3 GetWorldPosition(const Node& body) const;
};

/// The rear edge of a splitter and how far it reaches forwards, on the body and on the part alike.
struct SplitterPosition {
    float y = 0;
    float z = 0;
    float width = 1;
    float length = 0.6f;

    void Describe(Fields& fields);

    Vec3 GetLocalLeftPosition() const { return {-width / 2, y, z}; }
    Vec3 GetLocalRightPosition() const { return {width / 2, y, z}; }
    Vec3 GetWorldLeftPosition(const Node& body) const;
    Vec3 GetWorldCenterPosition(const Node& body) const;
};

struct RearDiffuserPosition {
    float y = 0;
    float z = -2;
    float width = 1.5f;

    void Describe(Fields& fields);

    Vec3 GetLocalPosition() const { return {0, y, z}; }
    Vec3 GetWorldPosition(const Node& body) const;
};

struct LicensePlatePosition {
    float width = 0.3f;
    float aspectRatio = 0.5f;  ///< Height over width.
    Vec3 position{0, 0.5f, -2};
    float rotation = 0;  ///< Degrees about x.

    void Describe(Fields& fields);

    float GetHeight() const { return width * std::max(aspectRatio, 0.1f); }
    Vec3 GetWorldPosition(const Node& body) const;
};

/// How the wide body kit flares the two arches of an axle.
struct WideKitPosition {
    float offsetY = 0;
    float offsetZ = 2;
    float spacingX = 2;  ///< Between the centres of the arches.
    float radius = 0.4f;
    float distance1 = 0.05f;  ///< Beyond the radius, the body moves out by the whole amount this far,
    float distance2 = 0.1f;   ///< and not at all from here on.
    float amount = 0.07f;
    MeshRenderers targetMeshes;

    void Describe(Fields& fields);

    Vec3 GetLeftLocalPosition(float offsetX) const { return {offsetX - spacingX / 2, offsetY, offsetZ}; }
    Vec3 GetRightLocalPosition(float offsetX) const { return {spacingX / 2 + offsetX, offsetY, offsetZ}; }
    Vec3 GetLeftWorldPosition(const Node& body, float offsetX) const;
    Vec3 GetRightWorldPosition(const Node& body, float offsetX) const;
};

}  // namespace vantrel
