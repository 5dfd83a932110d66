/*
 * Turns names in a stage's atlas into poses and sets nodes down on them. When a `StagePlacement`
 * is created it either casts a ray to the ground below it, or finds the `StageMap` for its node,
 * makes an anchor from its place or road and applies the node's local pose on top of that. The
 * local pose has to be the authored one at that moment, because it is read as the offset and then
 * overwritten.
 */
#include "game/world/stages/StageAtlas.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"

namespace vantrel {
namespace {

/// Metres above any ground.
constexpr float DROP_HEIGHT = 1000;

}  // namespace

REGISTER_TYPE(StageAtlas);
REGISTER_TYPE(StageMap);
REGISTER_TYPE(StagePlacement);

void StageAtlas::Place::Describe(Fields& fields) {
    fields("position", position);
    fields("rotation", rotation);
}

void StageAtlas::Road::Describe(Fields& fields) {
    fields("points", points, Required);
    fields("length", length);
    fields("width", width);
}

StageAtlas::Place StageAtlas::Road::At(float distance) const {
    // There is no segment to follow here, so the first point stands for the whole road. `at`
    // throws when there are no points.
    if (points.size() < 2 || length <= 0) return {points.at(0)};
    if (points.front() == points.back()) distance = Wrap(distance, length);
    const int last = static_cast<int>(points.size()) - 1;
    // Counts in segments, which works because the points are evenly spaced. With 5 points over 100
    // metres, a distance of 30 gives 1.2, a fifth of the way from point 1 to point 2.
    const float step = distance / length * static_cast<float>(last);
    // Stops one short of the last point so that `index + 1` exists. At the very end of those 5
    // points the step is 4, the index 3 and the fraction 1.
    const int index = Clamp(FloorToInt(step), 0, last - 1);
    return {Lerp(points[index], points[index + 1], step - static_cast<float>(index)),
            LookRotation(points[index + 1] - points[index])};
}

void StageAtlas::Describe(Fields& fields) {
    fields("roads", roads);
    fields("places", places);
    fields("mapArea", mapArea);
}

Ref<StageMap> StageMap::For(const Node& node) {
    if (node.GetScene()) {
        for (const Ref<Node>& root : node.GetScene()->Roots()) {
            if (Ref<StageMap> map = root->InChildren<StageMap>()) return map;
        }
    }
    return Scenes::Find<StageMap>();
}

void StageMap::Describe(Fields& fields) {
    fields("atlas", atlas, Required);
}

void StagePlacement::Describe(Fields& fields) {
    fields("place", place);
    fields("road", road);
    fields("distance", distance);
    fields("isReversed", isReversed);
}

std::optional<StageAtlas::Place> StagePlacement::FindAnchor(const StageAtlas& atlas) const {
    std::optional<StageAtlas::Place> anchor;
    if (const StageAtlas::Place* named = atlas.places.Find(place)) anchor = *named;
    // Comes second on purpose of order: when both names are known, the road replaces the place.
    if (const StageAtlas::Road* along = atlas.roads.Find(road)) anchor = along->At(distance);
    // The half turn also swings the authored offset round: 5 metres ahead becomes 5 metres behind
    // the anchor.
    if (anchor && isReversed) anchor->rotation *= AroundAxis(UP, 180);
    return anchor;
}

void StagePlacement::OnCreate() {
    Node& node = GetNode();
    if (place.empty() && road.empty()) {
        const Ray down{Flatten(node.Position()) + UP * DROP_HEIGHT, -UP};
        const auto hit = Physics::Raycast(down, Physics::ANY_DISTANCE, {LayerSet::Of({"Road", "Terrain"})});
        if (!hit) return Log::Error("{}: there is no ground to stand on", Path());
        // The authored height is added to the ground: 0.5 over ground at 12 puts the node at 12.5.
        return node.SetPosition(hit->point + UP * node.LocalPosition().y);
    }

    const Ref<StageMap> map = StageMap::For(node);
    const std::optional<StageAtlas::Place> anchor = map ? FindAnchor(*map->atlas) : std::nullopt;
    if (!anchor) return Log::Error("{}: the stage has no \"{}{}\"", Path(), place, road);
    // The offset is turned by the anchor before it is added, so it follows the heading of the
    // road.
    node.SetPose(anchor->position + anchor->rotation * node.LocalPosition(), anchor->rotation * node.LocalRotation());
}

}  // namespace vantrel
