#pragma once

#include "tools/bake/car/BodyDesign.h"
#include "tools/bake/model/Sculpt.h"

namespace vantrel {

/// A body's volumes and regions as fields: each is negative inside and roughly a distance. The form has no underside.
class BodyForm {
public:
    explicit BodyForm(const BodyDesign& design);

    const BodyDesign& Design() const { return _design; }
    /// Holds the right half, and a little more.
    Bounds HalfBounds() const;

    float Whole(Vec3 point) const;
    float Lower(Vec3 point) const;
    /// It goes on down through the lower body.
    float Cabin(Vec3 point) const;
    float Bed(Vec3 point) const;
    float AboveDeck(Vec3 point) const;
    /// From the edge of the nearer wheel arch, seen from the side.
    float Arch(Vec3 point) const;

    float Windscreen(Vec3 point) const;
    float SideWindows(Vec3 point) const;
    float BackWindow(Vec3 point) const;
    Field Region(const BodyZone& zone, const Figure& figure, float reach = 0.1f) const;

    /// Where a ray from outside meets the surface. Throws `DataError` when it misses.
    Vec3 Probe(Vec3 origin, Vec3 direction) const;
    Vec3 NormalAt(Vec3 point) const;
    /// On the lower edge of the nose (`direction` 1) or of the tail (-1), at `x`.
    Vec3 BumperEdge(float x, float direction) const;
    /// On the topmost surface.
    Vec3 TopAt(float x, float z) const { return Probe({x, 2.5f, z}, -UP); }
    /// The top of the left exhaust, in its notch in the bumper.
    Vec3 ExhaustMount() const;

private:
    /// The distances from the cabin's faces.
    struct CabinFaces {
        float screen, back, roof, side;
    };
    struct Dent {
        const BodyDent* design;
        Field region;
    };

    CabinFaces FacesAt(Vec3 point) const;
    float CabinTop(const CabinFaces& faces) const;
    float EndWindow(Vec3 point, const CabinFaces& faces) const;
    Vec2 InView(const BodyZone& zone, Vec3 point) const;

    const BodyDesign& _design;
    float _noseZ, _tailZ;
    Figure::Distances _sideWindows, _backWindow;
    std::vector<Dent> _dents;
};

}  // namespace vantrel
