/*
 * Fits a barrier to a road's width by scaling it and placing equal copies side by side.
 */
#include "game/road/track/RoadBarrier.h"

#include "engine/scene/Template.h"

namespace vantrel {
namespace {

/// The most by which one barrier is drawn out before it takes a neighbour.
constexpr float LONGEST_STRETCH = 1.35f;

}  // namespace

REGISTER_TYPE(RoadBarrier);

void RoadBarrier::Describe(Fields& fields) {
    fields("width", width);
}

void RoadBarrier::SpanRoad(float roadWidth) {
    // With a width of 10, one barrier serves up to 13.5 m. A 20 m road takes two at scale 1,
    // placed 5 m either side of the middle.
    const int count = std::max(CeilToInt(roadWidth / (width * LONGEST_STRETCH)), 1);
    const float share = roadWidth / static_cast<float>(count);
    Node& node = GetNode();
    const Vec3 middle = node.Position(), right = node.Right(), scale = node.LocalScale();
    // Scaled before copying, so that the copies inherit it. The factor applies to the current
    // scale, so a second call would build on the first.
    node.SetLocalScale({scale.x * share / width, scale.y, scale.z});

    const auto place = [&](int i) { return middle + right * (share * (static_cast<float>(i) - (count - 1) / 2.f)); };
    node.SetPosition(place(0));
    for (int i = 1; i < count; ++i) Instantiate(node, place(i), node.Rotation(), node.Parent());
}

}  // namespace vantrel
