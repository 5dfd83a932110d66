/*
 * Lists the fields of the mounts on a body and turns their points into world space. The mounts
 * hold plain numbers in the body's space and keep no link to a body, so the caller passes the node
 * whose transform applies. Fitting a part uses the local values, and the world positions follow
 * the body only at the moment of the call.
 */
#include "game/car/model/parts/CarPartPositions.h"

#include "engine/render/MeshRenderer.h"

namespace vantrel {

void SpoilerPosition::Describe(Fields& fields) {
    fields("centerZ", centerZ);
    fields("sideZ", sideZ);
    // This is the full span, so 0.5 puts the left anchor at x = -0.25.
    fields("maxAnchorWidth", maxAnchorWidth);
    fields("height", height);
    fields("maxSpoilerWidth", maxSpoilerWidth);
}

Vec3 SpoilerPosition::GetCenterAnchorWorldPosition(const Node& body) const {
    return body.PointToWorld(GetCenterAnchorPosition());
}

void MufflerPosition::Describe(Fields& fields) {
    fields("position", position);
    fields("angleX", angleX);
    fields("angleY", angleY);
    fields("alignment", alignment);
}

// Gives the bare mount point. The angles and the alignment play no part here;
// `CarModelMuffler::FitTo` applies them.
Vec3 MufflerPosition::GetWorldPosition(const Node& body) const {
    return body.PointToWorld(position);
}

void SplitterPosition::Describe(Fields& fields) {
    fields("y", y);
    fields("z", z);
    fields("width", width);
    fields("length", length);
}

Vec3 SplitterPosition::GetWorldLeftPosition(const Node& body) const {
    return body.PointToWorld(GetLocalLeftPosition());
}

Vec3 SplitterPosition::GetWorldCenterPosition(const Node& body) const {
    // The left and right ends lie at equal distances from x = 0, so the centre needs no width.
    return body.PointToWorld({0, y, z});
}

void RearDiffuserPosition::Describe(Fields& fields) {
    fields("y", y);
    fields("z", z);
    fields("width", width);
}

Vec3 RearDiffuserPosition::GetWorldPosition(const Node& body) const {
    return body.PointToWorld(GetLocalPosition());
}

void LicensePlatePosition::Describe(Fields& fields) {
    fields("width", width);
    // `GetHeight` takes anything below 0.1 as 0.1, so a plate 0.3 m wide is at least 0.03 m high.
    fields("aspectRatio", aspectRatio);
    fields("position", position);
    fields("rotation", rotation);
}

Vec3 LicensePlatePosition::GetWorldPosition(const Node& body) const {
    return body.PointToWorld(position);
}

void WideKitPosition::Describe(Fields& fields) {
    fields("offsetY", offsetY);
    fields("offsetZ", offsetZ);
    fields("spacingX", spacingX);
    fields("radius", radius);
    fields("distance1", distance1);
    fields("distance2", distance2);
    fields("amount", amount);
    fields("targetMeshes", targetMeshes);
}

// The offset is added with the same sign on both sides, so it shifts the pair and does not spread
// it. A spacing of 2 with an offset of 0.1 gives x = -0.9 on the left and 1.1 on the right.
Vec3 WideKitPosition::GetLeftWorldPosition(const Node& body, float offsetX) const {
    return body.PointToWorld(GetLeftLocalPosition(offsetX));
}

Vec3 WideKitPosition::GetRightWorldPosition(const Node& body, float offsetX) const {
    return body.PointToWorld(GetRightLocalPosition(offsetX));
}

}  // namespace vantrel
