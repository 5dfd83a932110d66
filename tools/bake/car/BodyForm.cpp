/*
 * Turns a design into distance fields, negative inside, and answers where the surface is by
 * stepping along rays through them. The lower body and the cabin are cut out of simple faces with
 * rounded intersections; `Whole` joins them, takes out the bed and adds the dents, and probes and
 * normals work on that result. Window and zone fields only mark regions, for others to cut the
 * surface by. The form refers to its design throughout, so the design must outlive it and stay
 * unchanged.
 */
#include "tools/bake/car/BodyForm.h"

namespace vantrel {
namespace {

constexpr float BUMPER_HEIGHT = 0.5f;
constexpr float WINDOW_CORNER = 0.035f;

/// An S-curve whose curvature is continuous too.
float Ease(float from, float to, float value) {
    // `from` may be the larger one, which makes the curve fall. Callers rely on t stopping at 0
    // and 1. A t of 0.25 gives about 0.10, and 0.5 gives 0.5.
    const float t = InverseLerp(from, to, value);
    return t * t * t * (10 + t * (6 * t - 15));
}

float Across(float offset, float slope) {
    return offset / std::sqrt(1 + slope * slope);
}

}  // namespace

BodyForm::BodyForm(const BodyDesign& design)
    : _design(design),
      _noseZ(design.nose.profile(BUMPER_HEIGHT)),
      _tailZ(design.tail.profile(BUMPER_HEIGHT)),
      _sideWindows(design.cabin.sideWindows.Compile()),
      _backWindow(design.cabin.backWindow.Compile()) {
    // `Region` needs the ends of the car, which are set by now. The fields it returns keep `this`
    // and the dent by reference, so the form must not be copied or moved afterwards.
    for (const BodyDent& dent : design.dents) _dents.push_back({&dent, Region(dent, dent, dent.softness)});
}

Bounds BodyForm::HalfBounds() const {
    return {{-0.061f, 0.03f, _tailZ - 0.25f}, {1.2f, _design.cabin.roof(0) + 0.3f, _noseZ + 0.25f}};
}

float BodyForm::AboveDeck(Vec3 point) const {
    const float x = std::abs(point.x);
    // Towards the ends the deck's profile follows their sweep, so that its edge stays level round the corners.
    const float towardsEnd = point.z / (point.z > 0 ? _noseZ : -_tailZ);
    // The cube keeps the sign, so the shift is outwards at both ends and fades quickly towards the
    // middle. With a setback of 0.2 and the nose at 2, a point at z = 1.8 reads the deck at 1.8 +
    // 0.2 * 0.729 = 1.946.
    const float z = point.z + (point.z > 0 ? _design.nose : _design.tail).Setback(x) * Square(towardsEnd) * towardsEnd;
    const float wing = _design.wings(point.z) * Ease(_design.wingSpan.x, _design.wingSpan.y, x);
    return point.y - (_design.deck(z) - _design.crown * x * x + wing);
}

float BodyForm::Arch(Vec3 point) const {
    const BodyAxle& axle = point.z > 0 ? _design.front : _design.rear;
    const float along = std::abs(point.z - axle.z), above = point.y - axle.WheelRadius();
    // Below the hub heights count for less, so the opening runs on downwards instead of closing
    // into a full circle. `up` must not be negative, as it is raised to a power.
    const float up = above > 0 ? above : -0.7f * above, power = _design.archSquareness;
    const float distance = power == 2 ? std::sqrt(along * along + up * up)
                                      : std::pow(std::pow(along, power) + std::pow(up, power), 1 / power);
    return distance - axle.ArchRadius();
}

float BodyForm::Lower(Vec3 point) const {
    const float x = std::abs(point.x);
    float width = _design.plan(point.z) - _design.flank(point.y - _design.rise(point.z));
    const float lip = (point.z > 0 ? _design.front : _design.rear).archX;
    // The intersection acts as a soft maximum with 0: the flank is drawn out towards the lip, but
    // not pulled in where it is already wider. A width of 0.85, a lip at 0.9 and a share of 0.5
    // give about 0.875.
    width += _design.flare(Arch(point)) * Intersect(lip - width, 0, 0.01f);

    const BodyEnd& end = point.z > 0 ? _design.nose : _design.tail;
    const float beyondEnd = Sign(point.z) * (point.z - end.profile(point.y)) + end.Setback(x);
    const float edge = std::max(_design.edge(point.z), 0.015f);
    // The upright corner is rounded first, so that the deck's edge then runs round it in one
    // piece.
    return Intersect(Intersect(x - width, beyondEnd, end.corner), AboveDeck(point), edge);
}

BodyForm::CabinFaces BodyForm::FacesAt(Vec3 point) const {
    const BodyCabin& cabin = _design.cabin;
    const float x = std::abs(point.x);
    const auto beyond = [&](const BodyEnd& end, float direction) {
        return Across(direction * (point.z - end.profile(point.y)) + end.Setback(x), end.profile.Slope(point.y));
    };
    return {beyond(cabin.screen, 1), beyond(cabin.back, -1), point.y - cabin.roof(point.z) + cabin.crown * x * x,
            x - cabin.plan(point.z) + cabin.tumble(point.y)};
}

float BodyForm::CabinTop(const CabinFaces& faces) const {
    const BodyCabin& cabin = _design.cabin;
    return Intersect(Intersect(faces.roof, faces.screen, cabin.screen.corner), faces.back, cabin.back.corner);
}

float BodyForm::Cabin(Vec3 point) const {
    const CabinFaces faces = FacesAt(point);
    return Intersect(CabinTop(faces), faces.side, _design.cabin.edge);
}

float BodyForm::Bed(Vec3 point) const {
    if (!_design.bed) return 1;
    const Vec3 beyond = glm::abs(point - _design.bed->Center()) - _design.bed->HalfSize();
    return Intersect(Intersect(beyond.x, beyond.z, 0.06f), beyond.y, 0.03f);
}

float BodyForm::Whole(Vec3 point) const {
    // The cabin's field has no bottom. It is cut off 8 cm below the deck, deep enough to overlap
    // the lower body but not to show through its sides.
    const float cabin = Intersect(Cabin(point), -AboveDeck(point) - 0.08f, 0.04f);
    float whole = Unite(Lower(point), cabin, _design.cabin.fillet);
    if (_design.bed) whole = Intersect(whole, -Bed(point), 0.02f);
    // Dents only matter near the surface, so the costly part is skipped further away. Their depth
    // must stay well below this limit.
    if (std::abs(whole) > 0.2f) return whole;

    point.x = std::abs(point.x);
    for (const auto& [dent, region] : _dents) {
        // Half the depth is reached on the outline itself. A softness of 0.03 spreads the change
        // from 15 mm outside to 15 mm inside.
        float share = Ease(dent->softness / 2, -dent->softness / 2, region(point));
        if (share > 0 && dent->fade.size() == 2) {
            const Vec2 way = dent->fade[1] - dent->fade[0];
            // Projects the point onto the line between the two fade points, which must differ: 0
            // at the first, 1 at the second.
            share *= Ease(1, 0, Dot(InView(*dent, point) - dent->fade[0], way) / LengthSquared(way));
        }
        whole += dent->depth * share;
    }
    return whole;
}

float BodyForm::EndWindow(Vec3 point, const CabinFaces& faces) const {
    const BodyCabin& cabin = _design.cabin;
    const float ends = std::max(faces.roof + cabin.pillar, cabin.sill - AboveDeck(point));
    return Intersect(faces.side + cabin.pillar, ends, WINDOW_CORNER);
}

float BodyForm::Windscreen(Vec3 point) const {
    const CabinFaces faces = FacesAt(point);
    // The second term keeps the half of the cabin that is nearer to the screen than to the back,
    // and the third drops what lies more than 5 cm in front of the glass.
    return std::max({EndWindow(point, faces), faces.back - faces.screen, faces.screen - 0.05f});
}

float BodyForm::BackWindow(Vec3 point) const {
    const CabinFaces faces = FacesAt(point);
    const float window = Intersect(EndWindow(point, faces), _backWindow({point.x, point.y}), 0.02f);
    return std::max({window, faces.screen - faces.back, faces.back - 0.05f});
}

float BodyForm::SideWindows(Vec3 point) const {
    const BodyCabin& cabin = _design.cabin;
    const float window = Intersect(CabinTop(FacesAt(point)) + cabin.pillar, cabin.sill - AboveDeck(point), 0.02f);
    return Intersect(window, _sideWindows({point.z, point.y}), 0.02f);
}

Vec2 BodyForm::InView(const BodyZone& zone, Vec3 point) const {
    using enum BodyZone::View;
    if (zone.view == Side) return {point.z, point.y};
    if (zone.view == Top) return {point.x, point.z};
    const float back = zone.view == Front ? _noseZ - point.z : point.z - _tailZ;
    // Faded in from the centre line, where the two halves must agree.
    return {point.x + zone.wrap * back * Ease(0, 0.5f, point.x), point.y};
}

Field BodyForm::Region(const BodyZone& zone, const Figure& figure, float reach) const {
    using enum BodyZone::View;
    const int axis = zone.view == Side ? 0 : zone.view == Top ? 1 : 2;
    const Vec2 facing = zone.view == Front  ? Vec2(_noseZ - 0.75f, 9)
                        : zone.view == Rear ? Vec2(-9, _tailZ + 0.75f)
                                            : Vec2(0.5f, 9);
    return
        [this, &zone, axis, reach, range = zone.range.value_or(facing), drawing = figure.Compile(reach)](Vec3 point) {
            const float outOfRange = std::max(range.x - point[axis], point[axis] - range.y);
            // Beyond `reach` the drawing is not evaluated at all. Dents pass their softness, at
            // which their share is already 0.
            return outOfRange > reach ? outOfRange : std::max(outOfRange, drawing(InView(zone, point)));
        };
}

Vec3 BodyForm::Probe(Vec3 origin, Vec3 direction) const {
    Vec3 point = origin;
    for (int step = 0; step < 2000; ++step) {
        const float distance = Whole(point);
        if (distance < 0.0002f) return point;
        // The fields are only roughly distances, so it goes half the way, and at most 2 cm, to
        // avoid stepping through the surface. An origin that is already inside is returned as it
        // is.
        point += direction * std::min(distance / 2, 0.02f);
    }
    throw DataError(fmt::format("there is no bodywork in line with ({}, {}, {})", origin.x, origin.y, origin.z));
}

Vec3 BodyForm::BumperEdge(float x, float direction) const {
    Vec3 edge{x, 0, 2 * direction};
    // The floor's height depends on z, and z on the height at which the ray meets the end, so the
    // two are brought together in three passes.
    for (int pass = 0; pass < 3; ++pass) edge = Probe({x, _design.floor(edge.z), 4 * direction}, -FORWARD * direction);
    return edge;
}

Vec3 BodyForm::ExhaustMount() const {
    const Vec3 edge = BumperEdge(-_design.mounts.exhaustX, -1);
    // The top of the pipe is 65 mm above the bumper's edge. With a diameter of 92 mm, it hangs 27
    // mm below it.
    return Probe({edge.x, edge.y + 0.01f, -4}, FORWARD) + UP * 0.055f;
}

Vec3 BodyForm::NormalAt(Vec3 point) const {
    return FieldNormal([this](Vec3 at) { return Whole(at); }, point);
}

}  // namespace vantrel
