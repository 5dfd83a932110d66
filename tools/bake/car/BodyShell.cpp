/*
 * Turns a body's field into meshes sorted by slot. It works on the half with positive x: the form
 * is meshed, then regions are cut into it as numbered patches, a later cut replacing earlier ones
 * where its filter allows. The half is simplified, the lining and floor are derived from it, and
 * it is mirrored and welded. Only at the end are patches sunk or raised by their reliefs and split
 * into slots, so the steps before that work on a flush skin.
 */
#include "tools/bake/car/BodyShell.h"

#include "tools/bake/model/Simplify.h"

namespace vantrel {
namespace {

constexpr Color SHADOW{0.035f, 0.035f, 0.04f};
constexpr Color HEADLINING{0.1f, 0.1f, 0.11f};
constexpr float WHEEL_WELL_DEPTH = 0.36f;
constexpr float NOTCH_WIDTH = 0.22f, NOTCH_DEPTH = 0.1f;
constexpr float GLASS_DEPTH = 0.005f;
constexpr float GRILLE_REPEATS = 9;  ///< For each metre.

bool IsPainted(const std::string& slot) {
    return slot == Slot::PAINT || slot == Slot::PAINT2 || slot == Slot::HOOD;
}

// Good for one shell, as Build moves the slots out. It holds references to the form and its
// design, so the form must outlive it. A triangle's patch number is an index into _patches, so
// patches are only appended.
class ShellBuilder {
public:
    ShellBuilder(const BodyForm& form, BodyQuality quality)
        : _form(form), _design(form.Design()), _isFull(quality == BodyQuality::Full) {
        AddPatch({.slot = Slot::PAINT, .isPanel = true});
        _shadowPatch = AddPatch({.slot = Slot::TRIM, .color = SHADOW});
    }

    ShapesByMaterial Build(int triangles) {
        _skin = MeshField([this](Vec3 p) { return _form.Whole(p); }, _form.HalfBounds(), _isFull ? 0.016f : 0.028f);
        Trim(_skin, [](Vec3 p) { return -p.x; });
        Trim(_skin, [this](Vec3 p) { return _design.floor(p.z) - p.y; });
        CutArches();
        CutWindows();
        CutBed();
        for (const BodyDetail& detail : _design.details) {
            // An outermost detail is its own zone. With an empty `over` it may replace panels
            // only, so glass and wheel wells stay whole; otherwise it may replace just the slots
            // listed.
            CutDetail(detail, detail, nullptr, [&](int patch) {
                if (detail.over.empty()) return _patches[patch].isPanel;
                return std::ranges::count(detail.over, _patches[patch].slot) > 0;
            });
        }
        if (_isFull) CutExhaustNotches();
        // The budget covers both halves: 660 triangles leave 330 for this one.
        Reduce(triangles / 2);

        // Lining and floor read the half skin and add their own mirror images, so they must come
        // before the skin itself is mirrored.
        if (_isFull) AddLining();
        AddFloor();
        _skin.AddMirrorImage().Weld();
        if (_isFull) Unwrap(_skin);
        AddSkin();
        return std::move(_slots);
    }

private:
    struct Patch {
        std::string slot;
        std::optional<Color> color;
        Relief relief;
        std::string cover;
        bool isPanel = false;  ///< Details may be cut into it.
    };
    using PatchFilter = std::function<bool(int patch)>;

    int AddPatch(Patch patch) {
        _patches.push_back(std::move(patch));
        return static_cast<int>(_patches.size()) - 1;
    }

    // Fields are negative inside, so a positive margin widens the region: with 0.03, a point 0.02
    // outside still gets the patch. Where the filter refuses the old patch, it stays.
    void CutPatch(const Field& region, float margin, int patch, const PatchFilter& mayReplace) {
        Cut(_skin, [&](Vec3 p) { return region(p) - margin; }, [&](int old) { return mayReplace(old) ? patch : old; });
    }

    void CutArches() {
        // The band is cut first and the well over it, which leaves a strip of archTrim round the
        // opening. Both stop at x = 0.5, short of the body's middle.
        if (_design.archTrim > 0) {
            const auto band = [this](Vec3 p) { return std::max(_form.Arch(p) - _design.archTrim, 0.5f - p.x); };
            Cut(_skin, band, AddPatch({.slot = Slot::TRIM}));
        }
        _archPatch = AddPatch({Slot::TRIM, SHADOW, {WHEEL_WELL_DEPTH, -RIGHT, 0, _shadowPatch}});
        Cut(_skin, [this](Vec3 p) { return std::max(_form.Arch(p), 0.5f - p.x); }, _archPatch);
    }

    /// The same region, measured along the cabin's skin: a frame must not widen where a window lies at a flat angle.
    Field AlongCabin(const Field& region) const {
        return [this, region](Vec3 p) {
            const float value = region(p);
            if (std::abs(value) > 0.05f) return value;
            const Vec3 normal = FieldNormal([this](Vec3 at) { return _form.Cabin(at); }, p);
            // Where the skin crosses the region at a slant, the field changes more slowly along
            // the skin than through space. With a slope of 0.5, a value of 0.02 becomes 0.04, the
            // distance along the skin. The lower limit of 0.3 keeps the result finite where the
            // slope nears zero.
            return value / Clamp(Length(ProjectOnPlane(FieldSlope(region, p), normal)), 0.3f, 1);
        };
    }

    void CutWindows() {
        const BodyCabin& cabin = _design.cabin;
        // Stands for "no window here". It must exceed the frame widths, or frames would spread
        // over such places.
        constexpr float FAR_OFF = 0.2f;
        const Field ends = [&](Vec3 p) {
            if (_form.AboveDeck(p) < -0.1f) return FAR_OFF;
            return std::min(_form.Windscreen(p), cabin.isOpen ? FAR_OFF : _form.BackWindow(p));
        };
        const Field sides = [&](Vec3 p) {
            return cabin.isOpen || _form.AboveDeck(p) < -0.1f ? FAR_OFF : _form.SideWindows(p);
        };
        const PatchFilter any = [](int) { return true; };
        if (cabin.isOpen) {
            // The frame is all that is left of the cabin, and reaches almost to its sides and roof.
            const float frame = cabin.pillar * 0.85f;
            const Field onCabin = [&](Vec3 p) { return std::max(0.012f - _form.AboveDeck(p), _form.Cabin(p) - 0.03f); };
            const int framePatch = AddPatch({.slot = cabin.endFrameSlot});
            const Relief opening{.depth = 0.025f, .wallPatch = framePatch, .isHole = true};
            Cut(_skin, onCabin, framePatch);
            // The sign is reversed: what lies further than `frame` from the windscreen becomes a
            // hole. Its patch is in the glass slot, which also keeps the lining off it.
            CutPatch([&](Vec3 p) { return frame - ends(p); }, 0, AddPatch({.slot = Slot::GLASS, .relief = opening}),
                     [&](int patch) { return patch == framePatch; });
        } else if (_isFull) {
            // Frames are cut wider than the glass, which is cut last and leaves a rim of them.
            // Side frames come second and win where the two kinds meet.
            CutPatch(AlongCabin(ends), cabin.frame, AddPatch({.slot = cabin.endFrameSlot}), any);
            CutPatch(sides, cabin.frame, AddPatch({.slot = cabin.sideFrameSlot}), any);
        }
        const Relief inset{.depth = _isFull ? GLASS_DEPTH : 0, .wallPatch = _shadowPatch};
        _glassPatch = AddPatch({.slot = Slot::GLASS, .relief = inset});
        Cut(_skin, [&](Vec3 p) { return std::min(ends(p), sides(p)); }, _glassPatch);
    }

    void CutBed() {
        if (_design.bed) Cut(_skin, [this](Vec3 p) { return _form.Bed(p) - 0.045f; }, AddPatch({.slot = Slot::TRIM}));
    }

    void CutExhaustNotches() {
        const Vec3 mount = _form.ExhaustMount();
        const auto notch = [&](Vec3 p) {
            // The mount's x is negative, so adding it centres the notch on the half being built. A
            // mount at -0.5 gives a notch from 0.39 to 0.61.
            const float outline = Intersect(std::abs(p.x + mount.x) - NOTCH_WIDTH / 2, p.y - mount.y - 0.012f, 0.04f);
            return std::max(outline, p.z - mount.z - 0.2f);
        };
        Cut(_skin, notch, AddPatch({Slot::TRIM, SHADOW, {NOTCH_DEPTH, FORWARD, 0, _shadowPatch}}));
    }

    // Cuts a detail, then its inner details, which keep the outermost one's zone. `lamp` is the
    // outermost enclosing detail with a cover, or null; that cover goes over everything cut inside
    // it.
    void CutDetail(const BodyDetail& detail, const BodyZone& zone, const BodyDetail* lamp,
                   const PatchFilter& mayReplace) {
        const bool isFine = !detail.line.empty() || detail.stroke > 0 || detail.slot == Slot::HOOD;
        if (!_isFull && (isFine || detail.cover == Slot::LID)) return;
        const Field region = _form.Region(zone, detail);
        const int first = static_cast<int>(_patches.size());
        // Lets the detail replace its own frame, cut just before, even where the caller admits
        // only panels.
        const PatchFilter mayReplaceOrIsOwn = [&](int patch) { return patch >= first || mayReplace(patch); };
        if (!_isFull) {
            // A covered detail shows as its cover alone: the patch goes into the cover's slot, and
            // inner details are not cut.
            const Patch flat = detail.cover.empty() ? Patch{detail.slot, detail.color} : Patch{detail.cover};
            CutPatch(region, 0, AddPatch(flat), mayReplace);
            return;
        }

        const std::string cover = lamp ? lamp->cover : detail.cover;
        if (detail.frame > 0) {
            const Color color = detail.frameSlot == Slot::TRIM ? SHADOW : DefaultColor(detail.frameSlot);
            const Relief relief{.depth = lamp ? detail.depth : 0, .wallPatch = _shadowPatch};
            CutPatch(region, detail.frame, AddPatch({detail.frameSlot, color, relief, lamp ? cover : ""}), mayReplace);
        }
        const bool isPanel = detail.depth == 0 && !isFine && (IsPainted(detail.slot) || detail.slot == Slot::TRIM);
        const int patch =
            AddPatch({detail.slot, detail.color, {detail.depth}, cover, isPanel || detail.slot == Slot::HOOD});
        // Set after adding, because a patch that is its own wall needs its index. Chrome and
        // details of negative depth do so; others get shadowed walls.
        _patches[patch].relief.wallPatch = detail.depth < 0 || detail.slot == Slot::CHROME ? patch : _shadowPatch;
        CutPatch(region, 0, patch, mayReplaceOrIsOwn);
        // Inner details may replace this detail and what was cut after it, but not its frame,
        // whose index is lower.
        for (const BodyDetail& inner : detail.details) {
            CutDetail(inner, zone,
                      lamp            ? lamp
                      : cover.empty() ? nullptr
                                      : &detail,
                      [patch](int old) { return old >= patch; });
        }
    }

    void Reduce(int triangles) {
        // The wide kit moves the vertices round the arches, and needs enough of them.
        const auto longestEdge = [this](Vec3 p) {
            const float fromArch = _form.Arch(p);
            return fromArch > 0 && fromArch < 0.25f && p.x > 0.6f ? 0.14f : 0.45f;
        };
        // Vertices within 0.2 mm of the centre line are put on it, so that the halves meet exactly
        // when mirrored and welded. Normals come from the form while the mesh is still fine.
        for (Shape::Vertex& vertex : _skin.vertices) {
            if (vertex.position.x < 0.0002f) vertex.position.x = 0;
            vertex.normal = _form.NormalAt(vertex.position);
        }
        Simplify(_skin, _isFull ? SimplifySettings{triangles, 0.12f, 1, longestEdge}
                                : SimplifySettings{triangles, 0.03f, 0.3f});
        if (_isFull) AlignEdges(_skin, [this](Vec3 p) { return _form.Whole(p); }, 0.12f);
    }

    /// What is seen of the body through its windows.
    void AddLining() {
        Shape lining = _skin.Select([this](const Shape::Triangle& triangle) {
            const Vec3 center = _skin.Center(triangle);
            const bool isNearCabin = _form.Cabin(center) < 0.35f && _form.AboveDeck(center) > -0.25f;
            return isNearCabin && _patches[triangle.patch].slot != Slot::GLASS && triangle.patch != _archPatch;
        });
        Simplify(lining.SetPatch(0), {.triangles = 200, .normalWeight = 0, .borderWeight = 0.3f});
        _slots[Slot::TRIM].Append(lining.Inflate(-0.012f).Flip().Tint(HEADLINING).AddMirrorImage());
    }

    /// Closes the underside with strips from the sill to the centre line, which leave the exhausts' notches open.
    void AddFloor() {
        Shape floor;
        const auto addStrip = [&](const std::array<Vec3, 2>& edge, float fromX, float toX) {
            // Clamping x makes a strip that starts beyond the sill collapse to no width. With the
            // sill at 0.8 and a gap from 0.39 to 0.61, the strips cover 0 to 0.39 and 0.61 to 0.8.
            const auto corner = [&](Vec3 p, float x) { return floor.Add({{Clamp(p.x, fromX, x), p.y, p.z}, -UP}); };
            const std::array quad{corner(edge[1], toX), corner(edge[0], toX), corner(edge[0], fromX),
                                  corner(edge[1], fromX)};
            floor.AddQuad(quad[0], quad[1], quad[2], quad[3]);
        };
        const Vec3 exhaust = _form.ExhaustMount() * Vec3(-1, 1, 1);
        for (const auto& [corners, patch] : _skin.triangles) {
            for (int i = 0; i < 3; ++i) {
                std::array edge{_skin.vertices[corners[i]].position, _skin.vertices[corners[(i + 1) % 3]].position};
                if (std::ranges::any_of(edge, [this](Vec3 p) { return p.y > _design.floor(p.z) + 0.0005f; })) continue;
                // The wells are sunk only later, in AddSkin, so their edges are moved here to
                // where the sunk wells will end.
                for (Vec3& end : edge) end.x -= patch == _archPatch ? WHEEL_WELL_DEPTH : 0;
                if (_isFull && (edge[0].z + edge[1].z) / 2 < exhaust.z + NOTCH_DEPTH) {
                    addStrip(edge, 0, exhaust.x - NOTCH_WIDTH / 2);
                    addStrip(edge, exhaust.x + NOTCH_WIDTH / 2, 2);
                } else {
                    addStrip(edge, 0, 2);
                }
            }
        }
        _slots[Slot::TRIM].Append(floor.Weld().Tint(SHADOW).AddMirrorImage());
    }

    /// Keeps the fillet round the cabin's foot out of the reflections in the glass.
    void ShadeAsCabin(Shape& glass) const {
        for (Shape::Vertex& vertex : glass.vertices) {
            vertex.normal = FieldNormal([this](Vec3 p) { return _form.Cabin(p); }, vertex.position);
        }
    }

    void AddSkin() {
        // The left half's wheel wells sink the other way.
        const int leftArchPatch = AddPatch(_patches[_archPatch]);
        _patches[leftArchPatch].relief.direction = RIGHT;
        for (Shape::Triangle& triangle : _skin.triangles) {
            if (triangle.patch == _archPatch && _skin.Center(triangle).x < 0) triangle.patch = leftArchPatch;
        }

        std::vector<Relief> reliefs;
        for (const Patch& patch : _patches) reliefs.push_back(patch.relief);
        const Shape embossed = Emboss(_skin, reliefs);
        OrderedMap<std::string, Shape> covers;
        for (int i = 0; i < static_cast<int>(_patches.size()); ++i) {
            const Patch& patch = _patches[i];
            Shape piece = embossed.SelectPatch(i).Tint(patch.color.value_or(DefaultColor(patch.slot)));
            if (patch.slot == Slot::GRILLE) piece.ProjectUv(GRILLE_REPEATS);
            if (i == _glassPatch) ShadeAsCabin(piece);
            _slots[patch.slot].Append(piece);
            // Covers are taken from the flush skin, not the embossed one, so a lens stays level
            // with the body while the lamp beneath it sinks.
            if (!patch.cover.empty()) covers[patch.cover].Append(_skin.SelectPatch(i));
        }
        for (auto& [slot, cover] : covers) {
            // One patch number removes the borders between lamp parts. Covers other than lids are
            // then simplified to a quarter, with a budget of at least 120: 800 triangles give 200,
            // but 300 give 120, not 75.
            cover.SetPatch(0).Weld();
            if (slot != Slot::LID)
                Simplify(cover, {.triangles = std::max(static_cast<int>(cover.triangles.size()) / 4, 120)});
            _slots[slot].Append(cover);
        }
    }

    const BodyForm& _form;
    const BodyDesign& _design;
    const bool _isFull;
    std::vector<Patch> _patches;
    int _shadowPatch = 0, _archPatch = 0, _glassPatch = 0;
    Shape _skin;
    ShapesByMaterial _slots;
};

}  // namespace

Color DefaultColor(const std::string& slot) {
    if (slot == Slot::TRIM || slot == Slot::POD || slot == Slot::SPOILER_TRIM) return {0.13f, 0.13f, 0.14f};
    if (slot == Slot::GLOSS) return {0.05f, 0.05f, 0.06f};
    return Color::WHITE;
}

ShapesByMaterial BuildShell(const BodyForm& form, BodyQuality quality, int triangles) {
    return ShellBuilder(form, quality).Build(triangles);
}

}  // namespace vantrel
