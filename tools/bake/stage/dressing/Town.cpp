/*
 * Lines roads with houses, each put together from storeys, a roof and trimmings by `House` and
 * stood on the ground by `Builder`. For each frontage, `Builder::Line` walks along a line beside
 * the road, tries a size with `IsFree` and hands what fits to `Raise`, which adds the meshes,
 * solids, shade, claims and sign. One builder serves the whole town, so its plots, random numbers
 * and turn of shops carry over from one frontage to the next. Frontages listed first therefore get
 * the room first.
 */
#include "tools/bake/stage/dressing/Town.h"

#include "tools/bake/facade/Facades.h"
#include "tools/bake/model/Solids.h"

namespace vantrel {
namespace {

using Facades::BAY_SIZE;
using Facades::Row;

const Scenery::Group HOUSES{.name = "Houses", .layer = "Building", .cellSize = 130, .castsShadows = true};
const Scenery::Group TRIMMINGS{.name = "Trimmings", .layer = "PropSmall", .cellSize = 90, .castsShadows = true};
const std::string MATERIAL = "stage/Facade";

constexpr Color TRIM{0.97f, 0.95f, 0.9f}, FOOTING{0.6f, 0.58f, 0.55f};
/// Metres.
constexpr float EAVES = 0.55f, SHOP_FASCIA = 1.1f, FOOTING_DEPTH = 3;

// The list must not be empty, because its size is the divisor here.
template <class T>
const T& AnyOf(const std::vector<T>& list, Random& random) {
    return list[random.Bits() % list.size()];
}

/// `rise` is 0 at the bottom of the row and 1 at its top.
Vec2 FacadeUv(Row row, float bay, float rise) {
    // The rise is pulled in by 1.5% of a row at both ends, so that filtering does not bleed in the
    // row above or below.
    return {bay / Facades::BAYS, (static_cast<float>(row) + Mix(0.015f, 0.985f, rise)) / Facades::ROWS};
}

/// One house, in its own space: the middle of its front is the origin, and it reaches back along +z.
class House {
public:
    struct Box {
        Vec3 centre, size;
    };

    Shape body, trimmings;
    /// What stands out from the front at the height of a car on a street that climbs past the house, in its space.
    std::vector<Box> overhangs;

    // The storeys are stacked from the footing up: each `AddStorey` leaves its upper edge in
    // `_top`, where the next part starts. The order of the calls is therefore the order of the
    // building. The generator is the caller's, so an extra draw in here also changes the houses
    // that come after.
    House(const Town& town, Vec2 size, int storeys, const SignBoard* shop, Random& random)
        : _half(size.x / 2),
          _depth(size.y),
          _wall(AnyOf(town.walls, random)),
          _roof(AnyOf(town.roofs, random)),
          _random(random) {
        AddStorey(Row::Plain, -FOOTING_DEPTH, 0, FOOTING);
        AddStorey(!shop ? Row::Doors : random.Chance(0.5f) ? Row::Shops : Row::Cafes, 0, BAY_SIZE, _wall);
        if (shop) AddStorey(Row::Plain, _top, _top + SHOP_FASCIA, _wall);
        // A ledge between the ground floor and the rest, which a house of one storey does not
        // need.
        if (storeys > 1) AddBox(trimmings, {0, _top, _depth / 2}, {size.x + 0.24f, 0.18f, _depth + 0.24f}, TRIM);

        // The upper bound of `Integer` is exclusive, so this picks 0 to 3. Shuttered is listed
        // twice and comes up half of the time.
        const Row windows = std::array{Row::Shuttered, Row::Shuttered, Row::French, Row::Arched}[random.Integer(0, 4)];
        const bool hasBalconies = windows == Row::French && random.Chance(0.6f);
        for (int storey = 1; storey < storeys; ++storey) {
            // Comes before the storey that it belongs to, because until then `_top` is still that
            // storey's floor.
            if (hasBalconies) AddBalcony();
            AddStorey(windows, _top, _top + BAY_SIZE, _wall);
        }
        AddBox(trimmings, {0, _top - 0.12f, _depth / 2}, {size.x + 0.5f, 0.3f, _depth + 0.5f}, TRIM);
        AddRoof();
        if (shop && random.Chance(0.75f)) AddAwning(shop->background);
    }

    float Top() const { return _top; }

private:
    static void AddBox(Shape& shape, Vec3 centre, Vec3 size, Color color) {
        Shape box = Solids::Box(size).Move(centre).Tint(color);
        // All corners share one point in the middle of the plain row, so the box shows its tint
        // without any pattern.
        for (Shape::Vertex& vertex : box.vertices) vertex.uv = FacadeUv(Row::Plain, 0.5f, 0.5f);
        shape.Append(box);
    }

    static Shape Flat(std::initializer_list<Vec3> corners, Vec3 normal, Color color) {
        std::vector<Shape::Vertex> vertices;
        for (const Vec3& corner : corners)
            vertices.push_back(VertexAt(corner, normal, color, FacadeUv(Row::Plain, 0.5f, 0.5f)));
        return Polygon(vertices);
    }

    void AddStorey(Row row, float bottom, float top, Color color) {
        // The walls go round from the front: front, right, back, left. In this order the cross
        // product below points outwards, which for the front is -z, towards the street.
        const std::array<Vec3, 4> corners{{{-_half, 0, 0}, {_half, 0, 0}, {_half, 0, _depth}, {-_half, 0, _depth}}};
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vec3 from = corners[i], to = corners[(i + 1) % corners.size()];
            const Vec3 normal = Normalize(Cross(UP, to - from));
            // The back wall of a shop shows ordinary doors in place of a second shop front.
            const Row shown = i == 2 && (row == Row::Shops || row == Row::Cafes) ? Row::Doors : row;
            // Rounds to whole bays, so that no window is cut at a corner. The pattern is stretched
            // or squeezed a little along the sides, whose depth is any length from 9 to 12 m.
            const float last = _firstBay + std::round(Distance(from, to) / BAY_SIZE);
            const auto vertexAt = [&](Vec3 corner, float bay, float rise) {
                const float height = Mix(bottom, top, rise);
                // The alpha depends on the height above the street and not on the storey, so it
                // runs on smoothly from one storey to the next: 0.78 at the ground, 0.89 at 3.5 m.
                return VertexAt(corner + UP * height, normal, color.WithAlpha(Lerp(0.78f, 1, height / 7)),
                                FacadeUv(shown, bay, rise));
            };
            body.Append(Polygon({vertexAt(from, _firstBay, 0), vertexAt(from, _firstBay, 1), vertexAt(to, last, 1),
                                 vertexAt(to, last, 0)}));
        }
        _top = top;
    }

    /// Tiles between an eave and a ridge, with a soffit under them.
    void AddSlope(Vec3 eaveFrom, Vec3 eaveTo, Vec3 ridgeTo, Vec3 ridgeFrom) {
        const Vec3 along = Normalize(eaveTo - eaveFrom);
        Vec3 normal = Normalize(Cross(along, ridgeFrom - eaveFrom));
        // Turns the normal upwards whichever way round the corners were given, so callers need not
        // mind the order of the eave and ridge points.
        normal *= Sign(normal.y);
        const auto vertexAt = [&](Vec3 point, float rise) {
            return VertexAt(point, normal, _roof, FacadeUv(Row::Tiles, Dot(point, along) / 5, rise));
        };
        body.Append(
            Polygon({vertexAt(eaveFrom, 0), vertexAt(eaveTo, 0), vertexAt(ridgeTo, 1), vertexAt(ridgeFrom, 1)}));
        trimmings.Append(Flat({eaveFrom, eaveTo, ridgeTo, ridgeFrom}, -normal, (_roof * 0.7f).WithAlpha(0.7f)));
    }

    /// Gabled or hipped, with its ridge along the street or across it.
    void AddRoof() {
        // Only a front under 10 m may turn its gable to the street, and such a roof is never
        // hipped.
        const bool isAcross = _half < 5 && _random.Chance(0.7f), isHipped = !isAcross && _random.Chance(0.45f);
        const Vec3 along = isAcross ? FORWARD : RIGHT, across = isAcross ? RIGHT : FORWARD;
        const float length = isAcross ? _depth / 2 : _half, span = isAcross ? _half : _depth / 2;
        const float pitch = isAcross ? _random.Between(0.7f, 1) : _random.Between(0.5f, 0.75f);
        // The ridge rises by the pitch from the outer edge of the eaves. A house 10 m deep with
        // its ridge along the street and a pitch of 0.6 gets (5 + 0.55) * 0.6 = 3.33 m.
        const Vec3 centre{0, _top + 0.05f, _depth / 2}, ridge = centre + UP * ((span + EAVES) * pitch);
        // A hip draws the ridge in by as much as the roof is deep on one side, but leaves at least
        // 0.8 m of it. With a half length of 6 and a span of 5 the ridge is 2 m long.
        const Vec3 end = along * (length + EAVES), ridgeEnd = isHipped ? along * std::max(length - span, 0.4f) : end;
        const Vec3 side = across * (span + EAVES);

        for (const float way : {-1.f, 1.f}) {
            AddSlope(centre + side * way - end, centre + side * way + end, ridge + ridgeEnd, ridge - ridgeEnd);
            if (isHipped) {
                // Both ridge points are the same here, which makes the slope at the end a
                // triangle.
                AddSlope(centre + end * way - side, centre + end * way + side, ridge + ridgeEnd * way,
                         ridge + ridgeEnd * way);
                continue;
            }
            const Vec3 shift = along * (length * way);
            // The gable stands in the plane of the wall, not at the end of the eaves. Its base is
            // as wide as the slopes, so no gap opens under them.
            body.Append(Flat({centre + shift - side - UP * 0.05f, ridge + shift, centre + shift + side - UP * 0.05f},
                             along * way, _wall));
        }
        const Vec3 chimney = ridge + ridgeEnd * _random.Between(-0.8f, 0.8f) + across * 0.9f;
        AddBox(trimmings, chimney, {0.7f, 2.2f, 0.9f}, Mix(_wall, _roof, 0.5f));
    }

    void AddBalcony() {
        // At most two bays wide, and never closer than 0.6 m to the corners of the house.
        const float width = std::min(2 * _half - 1.2f, 2 * BAY_SIZE - 0.6f);
        AddBox(trimmings, {0, _top + 0.25f, -0.45f}, {width, 0.2f, 0.9f}, TRIM);
        AddBox(trimmings, {0, _top + 0.7f, -0.85f}, {width, 0.7f, 0.08f}, Mix(_wall, TRIM, 0.6f));
        overhangs.push_back({{0, _top + 0.55f, -0.45f}, {width, 0.8f, 0.9f}});
    }

    void AddAwning(Color color) {
        // The number of stripes is always odd, so both ends have the shop's colour. A front 9 m
        // wide gets 13 of them.
        const int stripes = 2 * RoundToInt(_half / 0.8f) + 1;
        const float width = (2 * _half - 1) / static_cast<float>(stripes);
        for (int i = 0; i < stripes; ++i) {
            const Vec3 back{0.5f - _half + width * static_cast<float>(i), 3.15f, 0},
                front = back + Vec3(0, -0.6f, -1.6f);
            const Vec3 across = RIGHT * width, hem = UP * -0.25f;
            const Color cloth = i % 2 ? TRIM : color;
            trimmings.Append(Flat({back, back + across, front + across, front}, Normalize(Vec3(0, 1, -0.4f)), cloth));
            trimmings.Append(Flat({front, front + across, front + across + hem, front + hem}, -FORWARD, cloth));
        }
        const float reach = _half - 0.5f;
        // The underside lies 0.01 m below the cloth, so that the two do not flicker through each
        // other.
        trimmings.Append(
            Flat({{-reach, 3.14f, 0}, {reach, 3.14f, 0}, {reach, 2.54f, -1.6f}, {-reach, 2.54f, -1.6f}}, -UP, color));
        // The box reaches from 2.29 to 3.15 m, which takes in the slope and its hem.
        overhangs.push_back({{0, 2.72f, -0.8f}, {2 * reach, 0.86f, 1.6f}});
    }

    float _half, _depth, _top = 0;
    Color _wall, _roof;
    Random& _random;
    // Draws from `_random`, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    float _firstBay = _random.Chance(0.5f) ? 0 : Facades::BAYS / 2.f;
};

class Builder {
public:
    std::vector<Area> plots;

    Builder(const Town& town, const Site& site, Scenery& scenery, Scatter& scatter, Signs& signs)
        : _town(town), _site(site), _scenery(scenery), _scatter(scatter), _signs(signs) {}

    /// The houses stand to the right of `front`. Where the first choice has no room, a smaller one is tried.
    void Line(const Town::Frontage& frontage, const CenterLine& front) {
        for (float distance = 0; distance < front.Length();) {
            // The step when nothing fits: the search moves on by half a metre and tries all the
            // sizes again.
            float advance = 0.5f;
            const float depth = _random.Between(9, 12);
            // Starts at 3 to 5 bays and goes down to 2. The depth is kept through these tries.
            for (int bays = _random.Integer(3, 6); bays >= 2; --bays) {
                const Vec2 size{static_cast<float>(bays) * BAY_SIZE, depth};
                const Vec3 from = front.At(distance), to = front.At(distance + size.x);
                // The line runs with the house on its right, so the cross product points away from
                // the road and the front, at -z, faces it. The floor lies 0.1 m above the mean
                // height of the two ends of the front.
                const AuthoredObject pose{{}, (from + to) / 2.f + UP * 0.1f, LookRotation(Cross(UP, to - from))};
                if (distance + size.x > front.Length() || !IsFree(pose, size, frontage.setback)) continue;
                Raise(frontage, pose, size);
                advance = size.x + _random.Between(frontage.gap.x, frontage.gap.y);
                break;
            }
            distance += advance;
        }
    }

private:
    static Vec2 PlaceIn(const AuthoredObject& pose, Vec2 size, Vec2 share) {
        return GroundPlane(pose.position + pose.rotation * Vec3((share.x - 0.5f) * size.x, 0, share.y * size.y));
    }

    bool IsFree(const AuthoredObject& pose, Vec2 size, float setback) const {
        constexpr int STEPS = 5;
        for (int i = 0; i < Square(STEPS + 1); ++i) {
            // A grid of 6 x 6 points from 2% to 98% of the plot. The margin lets houses with no
            // gap between them touch without counting as overlapping.
            const Vec2 place = PlaceIn(pose, size, Vec2(i % (STEPS + 1), i / (STEPS + 1)) * (0.96f / STEPS) + 0.02f);
            const auto holds = [&](const Area& area) { return area.Contains(place); };
            const float fall = pose.position.y - _site.terrain.HeightAt(place);
            // With a setback of 2 the road has to be 1.4 m away, and from 3.6 upwards 3 m are
            // enough. Ground more than 3 m below the floor would show under the footing, and
            // ground more than 1.2 m above it would bury the front.
            if (_site.roadField.ClearanceAt(place) < std::min(setback - 0.6f, 3.f) || fall > FOOTING_DEPTH ||
                fall < -1.2f || std::ranges::any_of(plots, holds) || std::ranges::any_of(_town.squares, holds)) {
                return false;
            }
        }
        return true;
    }

    void Raise(const Town::Frontage& frontage, const AuthoredObject& pose, Vec2 size) {
        const bool isShop = !_town.shops.empty() && _random.Chance(frontage.shopShare);
        // The shops take turns, so each one is used before the first comes up again. The count
        // moves on only when a shop is really built.
        const SignBoard* shop = isShop ? &_town.shops[_shopCount++ % _town.shops.size()] : nullptr;
        House house(_town, size, _random.Integer(frontage.storeys.x, frontage.storeys.y + 1), shop, _random);
        _scenery.Add(HOUSES, MATERIAL, house.body.Transform(pose.Matrix()));
        _scenery.Add(TRIMMINGS, MATERIAL, house.trimmings.Transform(pose.Matrix()));
        // A sign 4.4 m wide is 1.1 m high, which is just the height of the fascia that it hangs
        // on.
        if (shop) _signs.Add(*shop, pose.Matrix() * Compose({0, BAY_SIZE + SHOP_FASCIA / 2, -0.2f}), 4.4f, _scenery);

        const Vec3 centre = TransformPoint(pose.Matrix(), {0, house.Top() / 2, size.y / 2});
        // Down past the foot of the footing, which shows where the street falls away from the house, so that no car
        // wedges itself under it.
        const float bottom = -FOOTING_DEPTH - 1;
        // For walls 10 m high the box runs from -4 to 10, so its centre is at 3 and its height is
        // 14. The roof is left out.
        _scenery.AddBox("Building", TransformPoint(pose.Matrix(), {0, (house.Top() + bottom) / 2, size.y / 2}),
                        {size.x, house.Top() - bottom, size.y}, pose.rotation);
        for (const House::Box& overhang : house.overhangs)
            _scenery.AddBox("Building", TransformPoint(pose.Matrix(), overhang.centre), overhang.size, pose.rotation);
        _scatter.AddShade({centre, std::min(size.x, size.y) * 0.6f, house.Top() + 4});
        // Six circles of 3 m stand in for the rectangle, as claims are round. A change to the
        // range of house sizes may call for other shares.
        for (const float across : {0.17f, 0.5f, 0.83f}) {
            for (const float back : {0.28f, 0.72f})
                _scatter.Claim(PlaceIn(pose, size, {across, back}), 3, Scatter::BY_HAND);
        }
        // Later calls of `IsFree` read this, and in the end it is what the town returns. The
        // corners go round the plot from the left of the front.
        plots.emplace_back(Outline{PlaceIn(pose, size, {0, 0}), PlaceIn(pose, size, {1, 0}),
                                   PlaceIn(pose, size, {1, 1}), PlaceIn(pose, size, {0, 1})});
    }

    const Town& _town;
    const Site& _site;
    Scenery& _scenery;
    Scatter& _scatter;
    Signs& _signs;
    Random _random;
    size_t _shopCount = 0;
};

}  // namespace

void Town::Frontage::Describe(Fields& fields) {
    fields("roads", roads, Required);
    fields("between", between);
    fields("side", side);
    fields("storeys", storeys);
    fields("gap", gap);
    fields("setback", setback);
    fields("shopShare", shopShare);
}

void Town::Describe(Fields& fields) {
    fields("frontages", frontages);
    fields("squares", squares);
    fields("walls", walls, Required);
    fields("roofs", roofs, Required);
    fields("shops", shops);
}

std::vector<Outline> Town::Build(const Site& site, Scenery& scenery, Scatter& scatter, Signs& signs) const {
    // The builder holds references to all of these and lives only for this call, so the outlines
    // are copied out of it at the end.
    Builder builder(*this, site, scenery, scatter, signs);
    for (const Frontage& frontage : frontages) {
        for (const std::string& name : frontage.roads) {
            for (const CenterLine& front :
                 LinesBeside(site.network.Named(name), frontage.between, frontage.side, frontage.setback)) {
                builder.Line(frontage, front);
            }
        }
    }
    std::vector<Outline> outlines;
    for (const Area& plot : builder.plots) outlines.push_back(plot.outline);
    return outlines;
}

}  // namespace vantrel
