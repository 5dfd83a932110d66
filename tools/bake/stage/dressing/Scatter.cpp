/*
 * Puts props on the site, whether grouped by hand, strung along roads, sown as woods or parked in
 * bays. The Add overloads work out poses and end in Place, which settles height and scale and
 * writes a prop as a node or as a tree of the terrain, along with its boxes, shade and splat.
 * Claims are the shared state that keeps props apart. A claim by hand is never refused but does
 * not clear what already stands there, so it has to precede the rows and woods. Random draws come
 * from one stream, which each TreeGenerator restarts.
 */
#include "tools/bake/stage/dressing/Scatter.h"

#include "tools/bake/stage/roads/RoadMeshes.h"

namespace vantrel {
namespace {

// Side in metres of the squares by which claims are filed. A claim is entered in every square that
// its bounding box touches, so two circles that overlap share at least one square.
constexpr float CLAIM_CELL = 16;
/// Metres around a junction's corners in which nothing solid stands.
constexpr float CORNER_ROOM = 7;

}  // namespace

void PropKind::Describe(Fields& fields) {
    fields("template", path, Required);
    fields("isNode", isNode);
    fields("isCulled", isCulled);
    fields("floats", floats);
    fields("tilts", tilts);
    fields("radius", radius);
    fields("solid", solid);
    fields("cameraBox", cameraBox);
    fields("shade", shade);
    fields("scale", scale);
    fields("tints", tints);
    snap.Describe(fields);
    fields("splat", splat);
}

void PropGroup::Describe(Fields& fields) {
    fields("kinds", kinds, Required);
    fields("at", at);
    fields("yaw", yaw);
    fields("lift", lift);
    fields("isOnRoad", isOnRoad);
    fields("isFreeRoamOnly", isFreeRoamOnly);
    row.Describe(fields);
    fields("layout", layout);
}

void PropRow::Describe(Fields& fields) {
    fields("kinds", kinds, Required);
    fields("roads", roads);
    fields("between", between);
    fields("side", side);
    fields("within", within);
    fields("offset", offset);
    fields("bendRadius", bendRadius);
    fields("line", line);
    fields("jitter", jitter);
    fields("chance", chance);
    spline.Describe(fields);
}

// Both lines keep the road on their left: the right one runs with the road, the left one against
// it. Props along either side therefore face the road alike.
std::vector<CenterLine> LinesBeside(const Road& road, const std::optional<Vec4>& between, PropRow::Side side,
                                    float offset) {
    Span span{0, road.line.Length()};
    if (between) span = {road.line.Nearest({between->x, between->y}), road.line.Nearest({between->z, between->w})};
    // On a closed road a span may run over the start: from 900 to 100 on a loop of 1000 metres
    // becomes 900 to 1100. On an open road the two ends are just swapped, so their order does not
    // matter there.
    if (span.to < span.from && road.line.IsClosed()) span.to += road.line.Length();
    if (span.to < span.from) std::swap(span.from, span.to);

    std::vector<CenterLine> lines;
    if (side != PropRow::Side::Left) lines.push_back(road.line.Beside(span.from, span.to, road.HalfWidth() + offset));
    if (side != PropRow::Side::Right) lines.push_back(road.line.Beside(span.to, span.from, -road.HalfWidth() - offset));
    return lines;
}

void TreeGenerator::Describe(Fields& fields) {
    fields("mode", mode);
    fields("seed", seed);
    fields("count", count);
    fields("prefabs", prefabs, Required);
    fields("at", at);
    fields("radius", radius);
    fields("terrainMask", terrainMask);
    fields("terrainMaskThreshold", terrainMaskThreshold);
    fields("randomScale", randomScale);
    fields("scaleMin", scaleMin);
    fields("scaleMax", scaleMax);
    fields("offsetY", offsetY);
    fields("minTerrainTilt", minTerrainTilt);
    fields("maxTerrainTilt", maxTerrainTilt);
    fields("avoidRoads", avoidRoads);
    fields("avoidRoadRadius", avoidRoadRadius);
    fields("maxRoadDistance", maxRoadDistance);
    fields("avoidClearings", avoidClearings);
}

void ParkingLotGenerator::Describe(Fields& fields) {
    fields("at", at);
    fields("yaw", yaw);
    fields("filas", filas);
    fields("numeroDePlazas", numeroDePlazas);
    fields("anchuraPlaza", anchuraPlaza);
    fields("profundidadPlaza", profundidadPlaza);
    fields("angulo", angulo);
    fields("anchuraLinea", anchuraLinea);
    fields("lineaFrontal", lineaFrontal);
    fields("lineaTrasera", lineaTrasera);
    fields("lineaCentral", lineaCentral);
    fields("cars", cars);
    fields("occupancy", occupancy);
}

// Claims the middle of each junction corner before anything else is placed, so rows and woods keep
// clear of it.
Scatter::Scatter(const Site& site, const OrderedMap<std::string, PropKind>& kinds, Scenery& scenery)
    : _site(site), _kinds(kinds), _scenery(scenery) {
    for (const Mouth& mouth : site.network.mouths) {
        for (const Mouth::Flank& flank : mouth.flanks) {
            Claim(GroundPlane(flank.curve[flank.curve.size() / 2]), CORNER_ROOM, BY_HAND);
        }
    }
}

const PropKind& Scatter::Kind(const std::string& name) const {
    const PropKind* kind = _kinds.Find(name);
    if (!kind) throw DataError(fmt::format("there is no kind of prop \"{}\"", name));
    return *kind;
}

// `names` must not be empty, and the index relies on Integer leaving out its upper bound.
const std::string& Scatter::Pick(const std::vector<std::string>& names) {
    return names[_random.Integer(0, static_cast<int>(names.size()))];
}

// Returns false, and records nothing, when a claim of equal or higher priority overlaps. Claims of
// lower priority are neither in the way nor removed. Height is set to 0, so overlap is judged in
// the ground plane.
bool Scatter::Claim(Vec2 place, float radius, int priority) {
    // A kind without a radius takes no room, so it neither blocks others nor is blocked.
    if (radius <= 0) return true;
    const StageBuilderOverlapChecker claim{AtHeight(place, 0), radius, priority};
    std::vector<std::pair<int, int>> cells;
    for (int x = FloorToInt((place.x - radius) / CLAIM_CELL); x <= FloorToInt((place.x + radius) / CLAIM_CELL); ++x) {
        for (int z = FloorToInt((place.y - radius) / CLAIM_CELL); z <= FloorToInt((place.y + radius) / CLAIM_CELL);
             ++z) {
            cells.emplace_back(x, z);
        }
    }
    const auto isInTheWay = [&](const StageBuilderOverlapChecker& other) {
        return priority < BY_HAND && other.priority >= priority &&
               StageBuilderOverlapChecker::CheckOverlap(claim, other);
    };
    for (const auto& cell : cells) {
        if (std::ranges::any_of(_claims[cell], isInTheWay)) return false;
    }
    // Entered after all squares have been tested; a refused claim would otherwise leave traces
    // that block later props.
    for (const auto& cell : cells) _claims[cell].push_back(claim);
    return true;
}

// Checks water and roads, but not claims. Between the two water limits nothing may stand: with
// water at 10, floating props need ground below 9 and others need it above 10.3.
bool Scatter::IsFree(const PropKind& kind, Vec2 place, float margin) const {
    const float depth = _site.waterLevel - _site.terrain.HeightAt(place);
    return (kind.floats ? depth > 1 : depth < -0.3f) && _site.roadField.ClearanceAt(place) >= margin;
}

Value Scatter::Nodes() const {
    Value nodes = _nodes;
    // Props for free roam share one parent that carries the StagePropDisabler, so none of them
    // needs its own.
    if (!_freeRoamNodes.AsList().empty()) {
        nodes.Append(
            MapValue({{"name", "FreeRoamOnly"}, {"StagePropDisabler", Value::Map()}, {"children", _freeRoamNodes}}));
    }
    return nodes;
}

// The caller's x and z are kept, while the height comes from the snap or, for floating kinds, from
// the water. Place tests neither claims nor lanes; callers do that first where it matters.
void Scatter::Place(const std::string& kindName, AuthoredObject object, float lift, bool isFreeRoamOnly) {
    const PropKind& kind = Kind(kindName);
    if (isFreeRoamOnly && !kind.isNode) {
        throw DataError(fmt::format("the prop \"{}\" cannot be left out of missions, as it is no node", kindName));
    }
    const Vec2 place = GroundPlane(object.position);
    const Quat tilted = object.rotation;
    // Just the heading survives from the caller's rotation; the full one is kept in `tilted` for
    // nodes whose kind tilts. The caller's scale is multiplied by a random one from the kind, so
    // 1.5 with a draw of 1.2 gives 1.8.
    const float yaw = YawOf(tilted * FORWARD), scale = object.scale.x * _random.Between(kind.scale.x, kind.scale.y);
    object.rotation = AroundAxis(UP, yaw);
    object.scale = Vec3(scale);
    kind.snap.SnapToTerrain(object, _site.surfaces);
    const Vec3 position = AtHeight(place, (kind.floats ? _site.waterLevel : object.position.y) + lift);

    if (kind.isNode) {
        Value node = MapValue({{"name", kindName},
                               {"template", kind.path},
                               {"position", RoundedValue(position)},
                               {"rotation", RoundedValue(ToEuler(kind.tilts ? tilted : object.rotation))}});
        if (scale != 1) node.Set("scale", scale);
        if (kind.isCulled && !isFreeRoamOnly) node.Set("StageCullingObject", Value::Map());
        (isFreeRoamOnly ? _freeRoamNodes : _nodes).Append(std::move(node));
    } else {
        // A tree refers to its template by position in _treeKinds, so that list may grow but must
        // not be reordered or cut once trees exist.
        const auto index = static_cast<size_t>(std::ranges::find(_treeKinds, kind.path) - _treeKinds.begin());
        if (index == _treeKinds.size()) _treeKinds.push_back(kind.path);
        const Color tint = kind.tints.empty() ? Color::WHITE : kind.tints[_random.Bits() % kind.tints.size()];
        _site.terrain.field.trees.push_back(
            {position - _site.terrain.position, yaw, scale, Pixel::From(tint), static_cast<int32_t>(index)});
    }

    // Sizes grow with the prop, and each box is raised by half its height to stand on the prop's
    // position: a height of 4 at scale 1.5 gives a box of 6 with its centre 3 metres up. A height
    // of 0 means no box.
    const Vec3 solid = kind.solid * scale;
    if (solid.y > 0) _scenery.AddBox("PropLarge", position + UP * (solid.y / 2), solid, object.rotation);
    const Vec3 cameraBox = kind.cameraBox * scale;
    if (cameraBox.y > 0) _scenery.AddBox("CameraVolume", position + UP * (cameraBox.y / 2), cameraBox, object.rotation);
    if (kind.shade.x > 0) AddShade({position, kind.shade.x * scale, kind.shade.y * scale});
    if (kind.splat) kind.splat->ModifyTerrain(&_site.terrain, place);
}

void Scatter::Add(const PropGroup& group) {
    AuthoredObject parent{.position = AtHeight(group.at, 0), .rotation = AroundAxis(UP, group.yaw)};
    if (group.layout) {
        for (const std::string& name : group.kinds) {
            // The layout gets one child for each named kind, sized by its solid box. The floor of
            // 0.1 gives kinds without a solid some extent as well.
            parent.children.push_back({.bounds = Bounds::Around({}, glm::max(Kind(name).solid, 0.1f))});
        }
        group.layout->Apply(parent);
    } else {
        const AuthoredObject prefab;
        group.row.InstantiatePrefabs(parent, &prefab);
    }

    for (size_t i = 0; i < parent.children.size(); ++i) {
        // Kinds are dealt out in turn, so two kinds over five children give the first, second,
        // first, second, first.
        const std::string& name = group.kinds[i % group.kinds.size()];
        AuthoredObject object = parent.children[i];
        object.position = TransformPoint(parent.Matrix(), object.position);
        object.rotation = parent.rotation * object.rotation;
        const Vec2 place = GroundPlane(object.position);
        // Half the narrower side of the solid must fit beside the lane: a solid of 2 by 4 metres
        // needs a clearance of 1.
        if (!group.isOnRoad &&
            _site.roadField.LaneClearanceAt(place) < std::min(Kind(name).solid.x, Kind(name).solid.z) / 2) {
            throw DataError(
                fmt::format("the prop \"{}\" stands on a lane at ({:.0f}, {:.0f})", name, place.x, place.y));
        }
        // The result can be ignored, as a claim by hand is never refused.
        Claim(place, Kind(name).radius, BY_HAND);
        Place(name, object, group.lift, group.isFreeRoamOnly);
    }
}

void Scatter::Add(const PropRow& row) {
    if (!row.line.empty()) {
        CenterLine line = CenterLine::Through(row.line, false);
        for (Vec3& point : line.points) point.y = _site.terrain.HeightAt(GroundPlane(point));
        AddAlong(row, line);
    }
    for (const std::string& name : row.roads) {
        for (const CenterLine& line : LinesBeside(_site.network.Named(name), row.between, row.side, row.offset)) {
            AddAlong(row, line);
        }
    }
}

void Scatter::AddAlong(const PropRow& row, const CenterLine& line) {
    CenterLine grounded = line;
    BezierSplineRoad::SetPointsOnSurface(grounded.points, _site.surfaces);
    AuthoredObject parent;
    const AuthoredObject prefab{.name = row.kinds[0]};
    row.spline.InstantiatePrefabsOnSpline(parent, &grounded, &prefab);

    for (size_t i = 0; i < parent.children.size(); ++i) {
        AuthoredObject& object = parent.children[i];
        // Rebuilds the distance at which the spline put child `i`, so it must stay in step with
        // the spline's own spacing. Skipped children still count.
        const float distance = row.spline.offsetStart + row.spline.spacing * static_cast<float>(i);
        // Keeps props in bends of one direction that are at least as tight as bendRadius. With 50,
        // a curvature of -0.025 gives 1.25 and stays, while -0.01 gives 0.5 and is dropped, as is
        // any bend the other way.
        if (row.bendRadius > 0 && -line.CurvatureAt(distance) * row.bendRadius < 1) continue;
        // Jitter also replaces the heading with a random one, so a row whose props must face the
        // road needs a jitter of 0.
        if (row.jitter > 0) {
            object.position += AtHeight(_random.InCircle() * row.jitter, 0);
            object.rotation = AroundAxis(UP, _random.Between(0, 360));
        }
        const std::string& name = Pick(row.kinds);
        const Vec2 place = GroundPlane(object.position);
        const bool isInTown = _site.network.plan.DepthInTown(place) > 0;
        if (row.within != PropRow::Within::Anywhere && isInTown != (row.within == PropRow::Within::Town)) continue;
        // A kind without a radius counts as a piece of a continuous row: it is tested against
        // lanes instead of the whole road, skips the water test and claims nothing.
        const bool isPiece = Kind(name).radius == 0;
        // Jitter can bring a prop as near to its own road as offset less jitter. Four fifths of
        // that lets it pass there, yet refuses it where another road comes closer: an offset of 5
        // and a jitter of 1 ask for 3.2.
        const float margin = row.roads.empty() ? 3 : (row.offset - row.jitter) * 0.8f;
        if (isPiece && _site.roadField.LaneClearanceAt(place) < margin) continue;
        if (!isPiece && !IsFree(Kind(name), place, margin)) continue;
        // Chance is tried before Claim, so a prop that is left out by chance holds no ground.
        if (_random.Chance(row.chance) && Claim(place, Kind(name).radius)) Place(name, object);
    }
}

void Scatter::Add(const TreeGenerator& generator, std::span<const Area> clearings) {
    // Restarting the stream keeps a wood's draws independent of the rows and lots before it,
    // though their claims can still refuse its trees.
    _random = Random(generator.seed);
    const AuthoredTerrain& terrain = _site.terrain;
    const Area& area = generator.terrainMask.area;
    // Without an area the box runs from the terrain's corner to its mirror image through the
    // origin, which covers a terrain centred there: a corner at -500 gives -500 to 500.
    const Rect box = area.empty() ? Rect{GroundPlane(terrain.position), GroundPlane(-terrain.position)} : area.box;
    for (int i = 0; i < generator.count; ++i) {
        // Both draws are made in either mode, so they take the same part of the stream whichever
        // one is used. `count` is a number of attempts, since refused places are not tried again.
        const Vec2 share{_random.Value(), _random.Value()}, around = _random.InCircle();
        const bool isMasked = generator.mode == TreeGenerator::GenerationMode::Mask;
        const Vec2 place = isMasked ? box.min + box.Size() * share : generator.at + around * generator.radius;
        const std::string& name = Pick(generator.prefabs);
        const float tilt = terrain.SteepnessAt(place);
        const auto holds = [&](const Area& clearing) { return clearing.Contains(place); };
        // The mask's threshold applies in both modes. Without avoidRoads the margin is 0, which
        // still refuses negative clearance.
        if (tilt < generator.minTerrainTilt || tilt > generator.maxTerrainTilt ||
            generator.terrainMask.At(place, terrain.HeightAt(place)) < generator.terrainMaskThreshold ||
            !IsFree(Kind(name), place, generator.avoidRoads ? generator.avoidRoadRadius : 0) ||
            _site.roadField.ClearanceAt(place) > generator.maxRoadDistance ||
            (generator.avoidClearings && std::ranges::any_of(clearings, holds))) {
            continue;
        }
        const float scale = generator.randomScale ? _random.Between(generator.scaleMin, generator.scaleMax) : 1;
        if (!Claim(place, Kind(name).radius * scale)) continue;
        Place(name, {name, AtHeight(place, 0), AroundAxis(UP, _random.Between(0, 360)), Vec3(scale)},
              generator.offsetY);
    }
}

void Scatter::Add(const ParkingLotGenerator& lot) {
    AuthoredObject origin{.position = AtHeight(lot.at, 0), .rotation = AroundAxis(UP, lot.yaw)};
    RoadNetworkSnapObjectToTerrain().SnapToTerrain(origin, _site.surfaces);
    const Vec3 along = origin.rotation * RIGHT * lot.anchuraPlaza;
    const Vec3 whole = along * static_cast<float>(lot.numeroDePlazas);
    const auto paint = [&](Vec3 from, Vec3 step) { PaintLine(_scenery, from, from + step, lot.anchuraLinea); };

    const bool isDouble = lot.filas == ParkingLotGenerator::TipoFila::Doble;
    // The line through the origin is the back line of a single row, or the line that two rows
    // share. All paint keeps to the plane set by the snapped origin.
    if (isDouble ? lot.lineaCentral : lot.lineaTrasera) paint(origin.position, whole);
    for (int row = 0; row < (isDouble ? 2 : 1); ++row) {
        // An `angulo` of 90 sets bays square to the line, and 60 leans them by 30 degrees. The
        // second row is turned by 180 to lie on the other side. The bay's depth is measured along
        // the slant, so 5 metres at 60 degrees reach 4.33 from the line.
        const Quat heading = AroundAxis(UP, lot.yaw + 90 - lot.angulo + 180 * static_cast<float>(row));
        const Vec3 depth = heading * FORWARD * lot.profundidadPlaza;
        if (lot.lineaFrontal) paint(origin.position + depth, whole);
        // Bays need one more dividing line than their number, so the last pass paints a line and
        // parks no car.
        for (int bay = 0; bay <= lot.numeroDePlazas; ++bay) {
            const Vec3 corner = origin.position + along * static_cast<float>(bay);
            paint(corner, depth);
            if (bay == lot.numeroDePlazas || lot.cars.empty() || !_random.Chance(lot.occupancy)) continue;
            // About seven cars in ten are turned to face the line through the origin, each up to 3
            // degrees askew.
            const float turn = _random.Between(-3, 3) + (_random.Chance(0.7f) ? 180.f : 0.f);
            Place(Pick(lot.cars),
                  {.position = corner + (along + depth) / 2.f, .rotation = heading * AroundAxis(UP, turn)});
        }
    }
}

}  // namespace vantrel
