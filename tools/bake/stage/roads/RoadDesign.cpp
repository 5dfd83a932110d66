/*
 * Reads and writes the road plan of a stage and answers questions about its areas and styles. An
 * area is read as corners, rounded into an outline, and given a box that lets distant places skip
 * the walk along the outline. Towns are such areas, and the plan turns the distance to them into a
 * depth.
 */
#include "tools/bake/stage/roads/RoadDesign.h"

namespace vantrel {

Area::Area(Outline points) : outline(std::move(points)) {
    // Corners may be listed either way round; code that works along the outline then meets one
    // winding.
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    // Needs at least one point. An empty area comes from the default constructor instead.
    box = {outline[0], outline[0]};
    for (const Vec2& point : outline) box = {glm::min(box.min, point), glm::max(box.max, point)};
}

float Area::DistanceTo(Vec2 place, float reach) const {
    const float toBox = Distance(glm::clamp(place, box.min, box.max), place);
    // With a reach of 50, a place 60 m from the box gets 110 without a look at the outline. With a
    // reach of 0, as in Contains, a place outside the box gets a positive figure at once, and an
    // empty area contains nothing.
    return empty() || toBox > reach ? toBox + reach : SignedDistance(outline, place);
}

void Codec<Area>::Read(Area& field, const Value& value, Reader& reader) {
    std::vector<Corner> corners;
    reader.Read(corners, value);
    if (corners.size() < 3) value.Fail("an area needs three corners");
    field = Area(RoundCorners(corners, 0, 5));
}

// The rounded outline is written, not the corners that it came from.
Value Codec<Area>::Write(const Area& field) {
    return WriteValue(field.outline);
}

void RoadStyle::Describe(Fields& fields) {
    fields("width", width);
    fields("lanes", lanes);
    fields("margin", margin);
    fields("trafficSpeed", trafficSpeed);
    fields("minRadius", minRadius);
    fields("maxGrade", maxGrade);
    fields("surface", surface);
    fields("texture", texture);
    fields("color", color);
    fields("shoulder", shoulder);
    fields("verge", verge);
    fields("middle", middle);
    fields("middleColor", middleColor);
    fields("hasEdgeLines", hasEdgeLines);
    fields("lineWidth", lineWidth);
    fields("wear", wear);
    fields("slabSize", slabSize);
    fields("hasRails", hasRails);
    fields("splat", splat);
}

void RoadDesign::Describe(Fields& fields) {
    fields("style", style, Required);
    fields("from", from);
    fields("to", to);
    fields("via", via);
    fields("isLoop", isLoop);
    fields("followsGround", followsGround);
    fields("heights", heights);
    fields("bridges", bridges);
    fields("hasTraffic", hasTraffic);
    fields("isInGraph", isInGraph);
}

void PadDesign::Describe(Fields& fields) {
    fields("style", style, Required);
    fields("area", area, Required);
    fields("height", height);
}

void RoadPlan::Describe(Fields& fields) {
    fields("styles", styles, Required);
    fields("junctions", junctions);
    fields("roads", roads, Required);
    fields("pads", pads);
    fields("towns", towns);
    fields("pavementStyle", pavementStyle);
    fields("bridgeColor", bridgeColor);
}

const RoadStyle& RoadPlan::Style(const std::string& name) const {
    const RoadStyle* style = styles.Find(name);
    if (!style) throw DataError(fmt::format("there is no road style \"{}\"", name));
    return *style;
}

float RoadPlan::DepthInTown(Vec2 place) const {
    float depth = -1000;
    // The deepest town wins. Beyond 50 m from a town's box the figure is only good for its sign:
    // 60 m away gives -110.
    for (const Area& town : towns) depth = std::max(depth, -town.DistanceTo(place, 50));
    return depth;
}

}  // namespace vantrel
