#pragma once

#include "tools/bake/model/Figure.h"
#include "tools/bake/model/ModelPart.h"

/// What a car's recipe says about its body. Lengths are metres from the ground under the middle of the car, and only
/// the right half is drawn. docs/cars.md explains how the pieces fit together.
namespace vantrel {

/// The names under which a body's surfaces are gathered. Each becomes one renderer.
namespace Slot {
inline const std::string PAINT = "Paint", PAINT2 = "Paint2", HOOD = "Hood", MIRRORS = "Mirrors", GLASS = "Glass",
                         TRIM = "Trim", GLOSS = "Gloss", CHROME = "Chrome", GRILLE = "Grille", LID = "Lid", POD = "Pod",
                         HEAD_LENS = "HeadLens", BEAM = "Beam", TAIL_LENS = "TailLens", POSITION = "Position",
                         BRAKE = "Brake", REVERSE = "Reverse", SPOILER = "Spoiler", SPOILER_TRIM = "SpoilerTrim",
                         EXHAUST = "Exhaust";
}

/// A drawing thrown onto the body from one side.
struct BodyZone : Figure {
    /// The drawing's axes are (z, y) from the side, (x, y) from either end and (x, z) from the top.
    enum class View { Side, Front, Rear, Top };

    View view = View::Side;
    float wrap = 0;             ///< From an end: how much the drawing's x gains for each metre back along the flank.
    std::optional<Vec2> range;  ///< Along the axis of the view. By default the part of the car that faces it.

    void Describe(Fields& fields);
};

/// A soft hollow or bulge in the sheet metal.
struct BodyDent : BodyZone {
    float depth = 0.01f;  ///< Negative bulges.
    float softness = 0.03f;
    std::vector<Vec2> fade;  ///< Two points of the drawing: it has its full depth at the first and none at the second.

    void Describe(Fields& fields);
};

/// A region with a surface of its own: a lamp, a grille, a panel or a shut line.
struct BodyDetail : BodyZone {
    std::string slot = Slot::TRIM;
    std::optional<Color> color;
    float depth = 0;    ///< Negative stands proud.
    std::string cover;  ///< A slot that closes the hollow, such as a lens.
    float frame = 0;    ///< The width of a band around it.
    std::string frameSlot = Slot::TRIM;
    std::vector<std::string> over;    ///< The slots that it may replace. By default any flush panel.
    std::vector<BodyDetail> details;  ///< Inside it, seen from the same side.

    void Describe(Fields& fields);
};

/// A small part that is stuck to the surface on both sides, such as a handle or a badge.
struct BodyFixture {
    std::string kind;  ///< One of recipes/cars/_Fixtures.yaml.
    ModelParts parts;  ///< Those of the kind, drawn with z pointing out of the body.
    std::string slot = Slot::GLOSS;
    BodyZone::View view = BodyZone::View::Side;
    std::vector<Vec2> at;
    Vec3 scale{1};
    float sink = 0;
    float lean = 1;  ///< 0 faces the view, 1 lies flat on the surface.

    void Describe(Fields& fields);
};

struct BodyAxle {
    float z = 0;
    std::array<int, 3> wheel{17, 225, 45};  ///< Rim inches, tyre millimetres and aspect ratio.
    Int2 diameters{16, 20};                 ///< The least and the most that are offered.
    Int2 widths{205, 265};
    float archX = 0.9f;  ///< Where the lip of the arch stands.
    float archGap = 0.04f;

    float WheelRadius() const;
    float ArchRadius() const { return WheelRadius() + archGap; }

    void Describe(Fields& fields);
};

/// The nose, the tail, or a window that closes the cabin.
struct BodyEnd {
    Profile profile;      ///< z by height, on the centre line.
    Vec2 sweep;           ///< How far it falls back: by x squared, and by x to the fourth.
    float corner = 0.2f;  ///< The radius where it meets the flank or, for a window, the roof.

    float Setback(float x) const { return x * x * (sweep.x + sweep.y * x * x); }

    void Describe(Fields& fields);
};

struct BodyCabin {
    BodyEnd screen, back;
    Profile roof;  ///< Height by z.
    float crown = 0.1f;
    Profile plan;          ///< Half the width by z.
    Profile tumble;        ///< How far the side leans in, by height.
    float edge = 0.08f;    ///< The radius of the pillars and roof rails.
    float fillet = 0.03f;  ///< Where it stands on the body.
    bool isOpen = false;   ///< Only the windscreen and its frame are built.

    float pillar = 0.06f;  ///< From each edge of the cabin to the glass.
    float sill = 0.035f;
    float frame = 0.014f;
    std::string sideFrameSlot = Slot::GLOSS, endFrameSlot = Slot::GLOSS;
    Figure sideWindows;  ///< Seen from the side and the rear. They only limit the glass, which keeps off the pillars.
    Figure backWindow;

    Vec2 room{-1.3f, 0.45f};         ///< From the rear bulkhead to the dashboard.
    Vec3 hip{0.36f, 0.45f, -0.25f};  ///< Of whoever sits on the right.
    bool hasBench = false;
    Color upholstery{0.2f, 0.2f, 0.22f};

    void Describe(Fields& fields);
};

/// Lamps that swing up. Parts in the lamps' slots are drawn open.
struct BodyPopUp {
    Vec3 hinge;
    float angle = 40;

    void Describe(Fields& fields);
};

/// Where the bolt-on parts go. What is not given here is measured from the body.
struct BodyMounts {
    float spoilerZ = -1.8f;  ///< Of a spoiler's rear feet.
    float spoilerFeet = 0.9f;
    float spoilerSpan = 1.6f;
    float exhaustX = 0.55f;
    float plateY = 0.55f;

    void Describe(Fields& fields);
};

struct BodyDesign {
    BodyAxle front, rear;
    float archSquareness = 2;
    float archTrim = 0;  ///< The width of a dark band round the arches.
    Profile flare;       ///< The share by which the flank is drawn out to the lip, by distance from the arch.

    BodyEnd nose, tail;
    Profile floor;        ///< Height by z.
    Profile plan;         ///< Half the width by z.
    Profile flank;        ///< How far the side falls in, by height.
    Profile rise;         ///< Lifts the flank's profile, by z.
    Profile deck;         ///< Height of the hood, belt and boot on the centre line, by z.
    float crown = 0.08f;  ///< The deck drops by this times x squared.
    Profile wings;        ///< How far the outer deck stands above that, by z.
    Vec2 wingSpan{0.3f, 0.7f};
    Profile edge{0.06f};  ///< The radius of the deck's edge, by z.
    BodyCabin cabin;
    std::optional<Bounds> bed;

    std::vector<BodyDent> dents;
    std::vector<BodyDetail> details;
    std::vector<BodyFixture> fixtures;
    ModelParts parts;      ///< Their materials are slots.
    Vec2 mirror{0.5f, 1};  ///< z and height.
    std::optional<BodyPopUp> popUp;
    std::optional<Vec3>
        spoilerLift;  ///< The built-in spoiler is retractile: how far up and back, and how far it tilts.
    BodyMounts mounts;

    void Describe(Fields& fields);
};

}  // namespace vantrel
