#include "engine/physics/shapes/Contacts.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/physics/shapes/BulletMath.h"

namespace vantrel {
namespace {

/// A face is taken as the side of contact when the cosine to the contact's normal is at least this.
constexpr float FACE_ALIGNMENT = 0.98f;
/// Corners this near to the other face are held off it too, in case the piece tips over within the step.
constexpr float CORNER_REACH = 0.1f;
/// At speed a piece slides past a corner of the scenery that it clips by less than this.
constexpr float MAX_GLANCE = 0.12f;

class SupportShape : public btConvexInternalShape {
public:
    explicit SupportShape(const Convex& piece) : _piece(piece) {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        m_collisionMargin = piece.radius;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        return ToBullet(_piece.Extreme(FromBullet(direction)));
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* vertices,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) vertices[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Convex"; }

private:
    const Convex& _piece;
};

struct Piece {
    const Convex& convex;
    Pose pose;

    Piece Moved(Vec3 motion) const { return {convex, {pose.position + motion, pose.rotation}}; }
    Vec3 Vertex(int index) const { return pose * convex.vertices[index]; }
    Vec3 Normal(const Convex::Face& face) const { return Turn(pose.rotation, face.normal); }
    float Reach(Vec3 direction) const {
        return Dot(pose.position, direction) + convex.Reach(Turn(Inverse(pose.rotation), direction));
    }
    /// Never less than `Reach`, and found from the bounds alone, so that a hull of many corners need not be searched
    /// for a face that it is far from.
    float ReachBound(Vec3 direction) const {
        const Vec3 local = Turn(Inverse(pose.rotation), direction);
        return Dot(pose.position, direction) + Dot(convex.bounds.Center(), local) +
               Dot(glm::abs(local), convex.bounds.HalfSize());
    }
    const Convex::Face* FaceTowards(Vec3 direction) const {
        return convex.FaceTowards(Turn(Inverse(pose.rotation), direction));
    }
    /// How far `other` lies in front of the plane of one of this piece's faces.
    float GapTo(const Convex::Face& face, const Piece& other) const {
        const Vec3 normal = Normal(face);
        return -other.Reach(-normal) - Dot(normal, Vertex(face.corners[0])) - convex.radius;
    }
};

struct Separation {
    Vec3 normal;  ///< From b to a.
    Vec3 onB;
    float distance = 0;
    float time = 0;
};

enum class Depth { Measure, Skip };

/// Empty when the pieces overlap and the depth is not known.
std::optional<Separation> SeparateBySearch(const Piece& a, const Piece& b, Depth depth) {
    const SupportShape shapeA(a.convex), shapeB(b.convex);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector detector(&shapeA, &shapeB, &simplex, depth == Depth::Measure ? &penetration : nullptr);

    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = ToBullet(a.pose);
    input.m_transformB = ToBullet(b.pose);
    btPointCollector result;
    detector.getClosestPoints(input, result, nullptr);

    const Vec3 normal = FromBullet(result.m_normalOnBInWorld);
    if (!result.m_hasResult || !IsFinite(normal) || !std::isfinite(result.m_distance)) return std::nullopt;
    return Separation{normal, FromBullet(result.m_pointInWorld), result.m_distance};
}

/// The way out through the face of `b` that `a` is most in front of. It is exact when `a` is above that face.
/// `gaps`, when given, holds `b.GapTo(face, a)` for each face in turn.
Separation SeparateByFace(const Piece& a, const Piece& b, bool& isAboveFace, const std::vector<float>* gaps) {
    const auto gapTo = [&](const Convex::Face& f) {
        return gaps ? (*gaps)[&f - b.convex.faces.data()] : b.GapTo(f, a);
    };
    const Convex::Face* face = Highest(b.convex.faces, gapTo);
    if (!face) return {UP, b.Vertex(0), 0};

    const Vec3 normal = b.Normal(*face);
    const Vec3 lowest = a.pose * a.convex.Extreme(Turn(Inverse(a.pose.rotation), -normal));
    isAboveFace = true;
    for (size_t i = 0; i < face->corners.size(); ++i) {
        const Vec3 from = b.Vertex(face->corners[i]), to = b.Vertex(face->corners[(i + 1) % face->corners.size()]);
        isAboveFace = isAboveFace && Dot(lowest - from, Cross(normal, to - from)) >= 0;
    }
    const float gap = gapTo(*face);
    return {normal, lowest - normal * (a.convex.radius + gap), gap};
}

Separation Separate(const Piece& a, const Piece& b, Depth depth, const std::vector<float>* gaps = nullptr) {
    // This is the common case, and the search would lose its precision on a face as large as the ground's.
    bool isAboveFace = false;
    const Separation byFace = SeparateByFace(a, b, isAboveFace, gaps);
    if (isAboveFace && byFace.distance > -CORNER_REACH) return byFace;
    return SeparateBySearch(a, b, depth)
        .value_or(Separation{byFace.normal, byFace.onB, std::min(byFace.distance, 0.f)});
}

/// When it does not, `gaps` is left with `b.GapTo(face, a)` for each face in turn. Those that the bounds alone do not
/// settle are measured four at a time, which finds the same: any face will do, and the gaps are only kept without one.
bool StaysInFrontOfAFace(const Piece& a, Vec3 motion, const Piece& b, float reach, std::vector<float>& gaps) {
    gaps.clear();
    struct Unsettled {
        Vec3 normal;
        float corner = 0;  ///< How far the face's first corner lies along the normal.
        float needed = 0;
    };
    std::array<Unsettled, 4> unsettled;
    size_t count = 0;
    // Adds the gaps of those, as `GapTo` measures them, and tells whether one of them is enough.
    const auto measure = [&] {
        Lanes x{}, y{}, z{};
        for (size_t i = 0; i < count; ++i) {
            const Vec3 local = Turn(Inverse(a.pose.rotation), -unsettled[i].normal);
            x[i] = local.x;
            y[i] = local.y;
            z[i] = local.z;
        }
        const Lanes reaches = a.convex.Reaches(x, y, z);
        bool isEnough = false;
        const size_t measured = std::exchange(count, 0);
        for (size_t i = 0; i < measured; ++i) {
            const float reachOfA = Dot(a.pose.position, -unsettled[i].normal) + reaches[i];
            const float gap = -reachOfA - unsettled[i].corner - b.convex.radius;
            isEnough = isEnough || gaps.emplace_back(gap) > unsettled[i].needed;
        }
        return isEnough;
    };
    for (const Convex::Face& face : b.convex.faces) {
        const Vec3 normal = b.Normal(face);
        const float corner = Dot(normal, b.Vertex(face.corners[0]));
        const float plane = corner + b.convex.radius;
        const float needed = reach - std::min(Dot(motion, normal), 0.f);
        if (-a.ReachBound(-normal) - plane > needed) return true;
        unsettled[count++] = {normal, corner, needed};
        if (count == unsettled.size() && measure()) return true;
    }
    return count > 0 && measure();
}

/// The first moment at which `a` comes within `reach` of `b`. Each round moves it up to the plane that parts them.
std::optional<Separation> Meet(const Piece& a, Vec3 motion, const Piece& b, float reach, Depth depth) {
    thread_local std::vector<float> gaps;
    if (StaysInFrontOfAFace(a, motion, b, reach, gaps)) return std::nullopt;

    float time = 0;
    for (int round = 0; round < 10 && time <= 1; ++round) {
        // Where it has not moved, its gaps to the faces are those just measured.
        const bool isWhereMeasured = round == 0 && IsFinite(motion);
        Separation separation = Separate(a.Moved(motion * time), b, depth, isWhereMeasured ? &gaps : nullptr);
        separation.time = time;
        if (separation.distance <= reach) return separation;

        const float closing = -Dot(motion, separation.normal);
        if (closing <= 0) break;
        time += (separation.distance - reach / 10) / closing;
    }
    return std::nullopt;
}

/// Scenery is made of triangles and boxes side by side, and the edges between them must not catch what slides along.
/// So of the faces that `a` starts in front of, or nearly, the one that turns it aside least takes the contact.
void PreferGlancingFace(const Piece& a, Vec3 motion, const Piece& b, Separation& separation) {
    const float tolerance = std::min(MAX_GLANCE, Length(motion) / 2) - std::min(separation.distance, 0.f);
    const bool isTriangle = b.convex.vertices.size() == 3;
    const bool isBehind = b.convex.faces.size() == 1 && Dot(separation.normal, b.Normal(b.convex.faces[0])) < 0.3f;

    for (const Convex::Face& face : b.convex.faces) {
        const Vec3 normal = b.Normal(face);
        const float gap = b.GapTo(face, a), closing = -Dot(motion, normal);
        const bool isGentler = isTriangle || closing < -Dot(motion, separation.normal);
        if (!isBehind && (gap < -tolerance || !isGentler)) continue;

        separation.normal = normal;
        if (separation.time > 0) separation.distance = std::min(separation.distance, gap - closing * separation.time);
    }
}

/// Cuts away what lies behind the plane.
void Clip(std::vector<Vec3>& polygon, Vec3 planePoint, Vec3 inwards) {
    std::vector<Vec3> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec3 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        const float fromHeight = Dot(from - planePoint, inwards), toHeight = Dot(to - planePoint, inwards);
        if (fromHeight >= 0) kept.push_back(from);
        if ((fromHeight >= 0) != (toHeight >= 0)) kept.push_back(Mix(from, to, fromHeight / (fromHeight - toHeight)));
    }
    polygon = std::move(kept);
}

/// The contacts of `guest` lying on a face of `host`, with the guest in the role of a.
std::vector<Contact> ContactsOnFace(const Piece& guest, const Piece& host, const Convex::Face& face) {
    const Vec3 normal = host.Normal(face), facePoint = host.Vertex(face.corners[0]);
    const auto gapAt = [&](Vec3 point) {
        return Dot(point - facePoint, normal) - host.convex.radius - guest.convex.radius;
    };

    const Convex::Face* lying = guest.FaceTowards(-normal);
    std::vector<Vec3> outline, others;
    if (lying) {
        for (const int corner : lying->corners) outline.push_back(guest.Vertex(corner));
    }
    for (int i = 0; i < static_cast<int>(guest.convex.vertices.size()); ++i) {
        if (!lying) {
            outline.push_back(guest.Vertex(i));
        } else if (gapAt(guest.Vertex(i)) < CORNER_REACH && std::ranges::count(lying->corners, i) == 0) {
            others.push_back(guest.Vertex(i));
        }
    }
    for (size_t i = 0; i < face.corners.size(); ++i) {
        const Vec3 from = host.Vertex(face.corners[i]);
        const Vec3 inwards = Cross(normal, host.Vertex(face.corners[(i + 1) % face.corners.size()]) - from);
        Clip(outline, from, inwards);
        std::erase_if(others, [&](Vec3 point) { return Dot(point - from, inwards) < 0; });
    }
    outline.insert(outline.end(), others.begin(), others.end());

    std::vector<Contact> contacts;
    for (const Vec3 point : outline) {
        const float gap = gapAt(point);
        const Vec3 onGuest = point - normal * guest.convex.radius;
        if (gap < CORNER_REACH) contacts.push_back({normal, onGuest, onGuest - normal * gap, gap});
    }
    return contacts;
}

std::vector<Contact> ContactsAt(const Piece& a, const Piece& b, const Separation& separation) {
    const Convex::Face* faceA = a.FaceTowards(-separation.normal);
    const Convex::Face* faceB = b.FaceTowards(separation.normal);
    const float alignmentA = faceA ? -Dot(a.Normal(*faceA), separation.normal) : 0;
    const float alignmentB = faceB ? Dot(b.Normal(*faceB), separation.normal) : 0;

    std::vector<Contact> contacts;
    if (alignmentB >= FACE_ALIGNMENT && alignmentB >= alignmentA - 0.001f) {
        contacts = ContactsOnFace(a, b, *faceB);
    } else if (alignmentA >= FACE_ALIGNMENT) {
        contacts = ContactsOnFace(b, a, *faceA);
        for (Contact& contact : contacts) contact = {-contact.normal, contact.onB, contact.onA, contact.gap};
    }

    const bool hasNearest = std::ranges::any_of(
        contacts, [&](const Contact& contact) { return contact.gap < separation.distance + CONTACT_REACH; });
    if (!hasNearest) {
        Vec3 onA = separation.onB + separation.normal * separation.distance;
        if (!faceA) {
            // A push that missed the axis of a round piece would set it rolling.
            const Vec3 end = a.pose * a.convex.vertices.back();
            onA = ClosestOnSegment(onA, a.Vertex(0), end) - separation.normal * a.convex.radius;
        }
        contacts.push_back(
            {separation.normal, onA, onA - separation.normal * separation.distance, separation.distance});
    }
    return contacts;
}

/// Whether a corner of `a` lies within the planes of the faces of `b`, which settles an overlap at once: a piece that
/// stays inside another, as a car in a sensor beside it, would otherwise be searched anew in every step.
bool HasCornerInside(const Piece& a, const Piece& b) {
    // Fewer faces do not enclose anything.
    if (b.convex.faces.size() < 4) return false;
    const Pose aInB = b.pose.Inverted() * a.pose;
    return std::ranges::any_of(a.convex.vertices, [&](Vec3 vertex) {
        const Vec3 point = aInB * vertex;
        return std::ranges::all_of(b.convex.faces, [&](const Convex::Face& face) {
            return Dot(face.normal, point - b.convex.vertices[face.corners[0]]) <= 0;
        });
    });
}

/// Calls `visit(pieceOfA, pieceOfB)` for those that may meet. Positions are relative to a's, which keeps them precise.
template <class Function>
void VisitPairs(const PosedShape& a, Vec3 motion, const PosedShape& b, Function visit) {
    const Pose poseA{Vec3(), a.pose.rotation}, poseB{b.pose.position - a.pose.position, b.pose.rotation};
    const Pose aInB = poseB.Inverted() * poseA;
    for (const Convex& pieceA : a.shape.SolidPieces()) {
        const Bounds region = Swept(aInB * pieceA.bounds, Inverse(poseB.rotation) * motion).Grown(CONTACT_REACH);
        if (!region.Overlaps(b.shape.LocalBounds())) continue;
        const Piece posedA{pieceA, poseA};
        const auto visitPiece = [&](const Convex& pieceB) { visit(posedA, Piece{pieceB, poseB}); };
        b.shape.VisitPieces(region, std::cref(visitPiece));
    }
}

}  // namespace

void FindContacts(const PosedShape& a, Vec3 motion, const PosedShape& b, bool isScenery, std::vector<Contact>& found) {
    if (a.shape.SolidPieces().empty() && !b.shape.SolidPieces().empty()) {
        const size_t first = found.size();
        FindContacts(b, -motion, a, false, found);
        for (Contact& contact : std::span(found).subspan(first)) {
            contact = {-contact.normal, contact.onB, contact.onA, contact.gap, contact.time};
        }
        return;
    }

    VisitPairs(a, motion, b, [&](const Piece& pieceA, const Piece& pieceB) {
        std::optional<Separation> separation = Meet(pieceA, motion, pieceB, CONTACT_REACH, Depth::Measure);
        if (!separation) return;
        if (isScenery) PreferGlancingFace(pieceA, motion, pieceB, *separation);

        const Vec3 travelled = motion * separation->time;
        std::vector<Contact> contacts = ContactsAt(pieceA.Moved(travelled), pieceB, *separation);
        // A piece that glances off may have sunk in on its way here, which the contact itself will prevent.
        const float sunk = separation->time > 0 ? std::min(std::ranges::min(contacts, {}, &Contact::gap).gap, 0.f) : 0;
        const float closing = -Dot(motion, separation->normal);
        const float time = closing > 0 ? std::max(separation->time + sunk / closing, 0.f) : 0;
        for (const Contact& contact : contacts) {
            found.push_back({contact.normal, contact.onA - travelled + a.pose.position, contact.onB + a.pose.position,
                             contact.gap - sunk, time});
        }
    });
}

bool Overlap(const PosedShape& a, Vec3 motion, const PosedShape& b) {
    const size_t piecesA = a.shape.SolidPieces().size(), piecesB = b.shape.SolidPieces().size();
    if (piecesB != 0 && (piecesA == 0 || piecesA > piecesB)) return Overlap(b, -motion, a);

    bool isOverlapping = false;
    VisitPairs(a, motion, b, [&](const Piece& pieceA, const Piece& pieceB) {
        isOverlapping = isOverlapping || HasCornerInside(pieceA, pieceB) || HasCornerInside(pieceB, pieceA) ||
                        Meet(pieceA, motion, pieceB, 0.001f, Depth::Skip);
    });
    return isOverlapping;
}

}  // namespace vantrel
