/*
 * Turns the authored contents of a stage into poses, boxes, painted lines and lists of nodes.
 * Dressing::Apply drives it and hands one Scatter to the town, the stunts, the signposts and the
 * prop generators in turn. That Scatter holds the ground already claimed, so things placed by hand
 * must go in before the rows and woods that give way to them. The site comes in as const, yet
 * props that are no nodes are written into its terrain as trees.
 */
#include "tools/bake/stage/dressing/Dressing.h"

#include "tools/bake/stage/roads/RoadMeshes.h"

namespace vantrel {
namespace {

// With a road, the pose starts at the nearest point of its centre line and `yaw` adds to the
// line's heading. Snapping comes last, so that it works on the place after the sideways shift.
AuthoredObject Locate(const std::string& name, const Dressing::Place& place, const Site& site) {
    AuthoredObject object{name, AtHeight(place.at, 0), AroundAxis(UP, place.yaw)};
    if (!place.road.empty()) {
        const CenterLine& line = site.network.Named(place.road).line;
        const float distance = line.Nearest(place.at);
        object.position = line.At(distance);
        object.rotation *= LookRotation(line.DirectionAt(distance));
    }
    // The shift follows the finished rotation, not the road: with a yaw of 180, an offset of 5
    // lands on the road's left.
    object.position += object.rotation * RIGHT * place.offset;
    RoadNetworkSnapObjectToTerrain().SnapToTerrain(object, site.surfaces);
    return object;
}

void Erect(const Dressing::Signpost& post, const Site& site, Scenery& scenery, Scatter& scatter, Signs& signs) {
    const AuthoredObject foot = Locate({}, post.place, site);
    // The board is a quarter as high as it is wide, so its centre is an eighth of the width above
    // its lower edge. A width of 6 and a lift of 2.5 put the centre at 3.25 and the top at 4.
    const Vec3 board = UP * (post.lift + post.width / 8);
    signs.Add(post.board, foot.Matrix() * Compose(board), post.width, scenery);
    scenery.AddBox("PropLarge", TransformPoint(foot.Matrix(), board), {post.width, post.width / 4, 0.16f},
                   foot.rotation);
    if (!post.hasLegs) return;
    for (const float side : {-0.36f, 0.36f}) {
        const Vec3 leg = TransformPoint(foot.Matrix(), {side * post.width, 0, 0.2f});
        if (site.roadField.LaneClearanceAt(GroundPlane(leg)) < 0.5f) {
            throw DataError(
                fmt::format("the sign \"{}\" stands on a lane at ({:.0f}, {:.0f})", post.board.text, leg.x, leg.z));
        }
        const float height = post.lift + post.width / 4, girth = 0.08f + post.width * 0.015f;
        // Both legs are measured from the one foot, so the visible beam goes 4 metres further down
        // to meet ground that falls away. The solid box below starts at the foot's height.
        scenery.Add({.name = "Signs", .layer = "PropLarge", .cellSize = 500, .castsShadows = true}, "Matte",
                    Beam(leg - UP * 4.f, leg + UP * height, girth, {0.42f, 0.44f, 0.47f}));
        scenery.AddBox("PropLarge", leg + UP * (height / 2), {girth, height, girth}, foot.rotation);
    }
    // Keeps later scattered props out of the reader's view. For a width of 6 these are circles of
    // radius 3 at the sign and at 6 and 12 metres before it.
    for (const float ahead : {0.f, -1.f, -2.f}) {
        scatter.Claim(GroundPlane(foot.position + foot.rotation * FORWARD * (ahead * post.width)), post.width / 2,
                      Scatter::BY_HAND);
    }
}

void Paint(const Dressing::Marking& marking, const Site& site, Scenery& scenery) {
    CenterLine line;
    if (marking.circle) {
        const Vec2 centre(*marking.circle);
        const float radius = marking.circle->z;
        std::vector<Corner> square;
        // Each corner's radius is half the side of the square, so the roundings meet in the middle
        // of the sides and leave a circle.
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)})
            square.push_back({centre + corner * radius, radius});
        line = CenterLine::Through(square, true);
    } else {
        line = CenterLine::Through(marking.line, false);
    }
    const float straight = marking.line.size() == 2 ? line.Length() : 3;
    // Rounding fits whole pieces to the length: 20 metres with a dash of 3 give 7 pieces of 2.86,
    // of which every other one is painted, so 4 dashes. The minimum of 1 keeps pointAt from
    // dividing by zero.
    const int pieces = std::max(RoundToInt(line.Length() / (marking.dash > 0 ? marking.dash : straight)), 1);
    for (int copy = 0; copy < marking.count; ++copy) {
        const auto pointAt = [&](int piece) {
            AuthoredObject point{.position =
                                     line.At(line.Length() * static_cast<float>(piece) / static_cast<float>(pieces))};
            // Shifted before snapping, so each copy is fitted to the ground under itself.
            point.position += AtHeight(marking.step * static_cast<float>(copy), 0);
            RoadNetworkSnapObjectToTerrain().SnapToTerrain(point, site.surfaces);
            return point.position;
        };
        for (int piece = 0; piece < pieces; piece += marking.dash > 0 ? 2 : 1) {
            PaintLine(scenery, pointAt(piece), pointAt(piece + 1), marking.width, marking.color);
        }
    }
}

}  // namespace

void Dressing::Signpost::Describe(Fields& fields) {
    place.Describe(fields);
    board.Describe(fields);
    fields("width", width);
    fields("lift", lift);
    fields("hasLegs", hasLegs);
}

void Dressing::Marking::Describe(Fields& fields) {
    fields("line", line);
    fields("circle", circle);
    fields("width", width);
    fields("dash", dash);
    fields("color", color);
    fields("count", count);
    fields("step", step);
}

void Dressing::Place::Describe(Fields& fields) {
    fields("at", at);
    fields("yaw", yaw);
    fields("road", road);
    fields("offset", offset);
}

void Dressing::Describe(Fields& fields) {
    fields("places", places);
    fields("kinds", kinds);
    fields("town", town);
    fields("stunts", stunts);
    fields("signposts", signposts);
    fields("markings", markings);
    fields("props", props);
    fields("parking", parking);
    fields("rows", rows);
    fields("clearings", clearings);
    fields("woods", woods);
    fields("grass", grass);
}

Dressing::Result Dressing::Apply(const Site& site, Scenery& scenery, Signs& signs) const {
    Result result;
    for (const auto& [name, place] : places) result.places.push_back(Locate(name, place, site));

    Scatter scatter(site, kinds, scenery);
    result.buildings = town.Build(site, scenery, scatter, signs);
    for (const auto& [name, stunt] : stunts) {
        std::ranges::move(stunt.Build(name, site, scenery, scatter), std::back_inserter(result.places));
    }
    for (const Signpost& post : signposts) Erect(post, site, scenery, scatter, signs);
    for (const Marking& marking : markings) Paint(marking, site, scenery);
    for (const PropGroup& group : props) scatter.Add(group);
    for (const ParkingLotGenerator& lot : parking) scatter.Add(lot);
    for (const PropRow& row : rows) scatter.Add(row);
    for (const TreeGenerator& wood : woods) scatter.Add(wood, clearings);
    // Grass comes after the props, since the splat of a prop's kind changes the terrain that Sow
    // samples.
    for (const MobileGrassSystem& system : grass) system.Sow(site, result.grass);

    result.shades = scatter.Shades();
    result.treeKinds = scatter.TreeKinds();
    result.props = scatter.Nodes();
    return result;
}

}  // namespace vantrel
