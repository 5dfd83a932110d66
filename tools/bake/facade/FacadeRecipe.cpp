/*
 * Paints the facade sheet, one square bay at a time, as a stack of flat boxes. Each bay has its
 * own painter, which covers the square with wall and then adds windows, shutters or shop fronts,
 * so later calls hide earlier ones. Walls and tiles have alpha 1 and take the vertex tint, while
 * filled and glazed parts set it to 0 and keep their own colour.
 */
#include "engine/math/Noise.h"
#include "engine/math/Random.h"
#include "engine/math/Shapes.h"
#include "engine/render/assets/Image.h"
#include "tools/bake/Recipe.h"
#include "tools/bake/facade/Facades.h"

namespace vantrel {
namespace {

using Facades::BAY_SIZE;
using Facades::Row;

constexpr int BAY_PIXELS = 192;
// 3.2 m over 192 pixels is 1/60 m a pixel, so a bar 0.034 m wide covers about two.
constexpr float PIXEL = BAY_SIZE / BAY_PIXELS;
constexpr Color WALL{0.94f, 0.94f, 0.94f}, TRIM{0.95f, 0.93f, 0.88f}, IRON{0.14f, 0.15f, 0.17f},
    PLINTH{0.58f, 0.56f, 0.53f};
constexpr Color GLASS_LOW{0.10f, 0.15f, 0.21f}, GLASS_HIGH{0.36f, 0.52f, 0.68f}, LAMPLIGHT{0.86f, 0.68f, 0.42f};

/// Paints one bay, in metres from the middle of its floor. Boxes are {left, bottom}, {right, top}.
class Bay {
public:
    // The seed comes from the place in the sheet, so a bay looks the same at each bake, whatever
    // order the rows are painted in.
    Bay(Image& image, Int2 bay, Color paint, std::span<const Color> wares)
        : _image(image), _corner(bay * BAY_PIXELS), _paint(paint), _wares(wares), _random(bay.x * 31 + bay.y) {}

    void Paint(Row row, int index) {
        Plaster();
        switch (row) {
            case Row::Plain: break;
            case Row::Shuttered: return Shuttered();
            case Row::French: return French();
            case Row::Arched: return Arched();
            case Row::Doors: return GroundFloor(index % 3 == 1);
            case Row::Shops: return Shop(index % 2, 0);
            case Row::Cafes: return Shop(index % 2, 0.75f);
            case Row::Tiles: return Tiles();
        }
    }

private:
    /// `arch` rounds the top corners.
    void Each(Rect box, float arch, const std::function<Color(Color under, Vec2 point)>& paint) {
        // The loop stays within the bay, so a box may reach past it and is cut off at the edge.
        // Strips that run on into the next bay rely on this: Centred(BAY_SIZE, ...) is twice as
        // wide as the bay.
        for (int y = 0; y < BAY_PIXELS; ++y) {
            for (int x = 0; x < BAY_PIXELS; ++x) {
                const Vec2 point = (Vec2(x, y) + 0.5f) * PIXEL - Vec2(BAY_SIZE / 2, 0);
                if (!box.Contains(point)) continue;
                // The hub is the centre that the rounding is measured from. With an arch of half
                // the width it stays in the middle, and the top becomes a half circle. With arch 0
                // it is the point itself, and no corner is cut.
                const Vec2 hub{Clamp(point.x, box.min.x + arch, box.max.x - arch), std::min(point.y, box.max.y - arch)};
                if (point.y > hub.y && Distance(point, hub) > arch) continue;
                _image.Set(_corner.x + x, _corner.y + y, paint(_image.Get(_corner.x + x, _corner.y + y), point));
            }
        }
    }
    void Fill(Rect box, Color color, float arch = 0) {
        Each(box, arch, [&](Color, Vec2) { return color.WithAlpha(0); });
    }
    void Darken(Rect box, float factor, float arch = 0) {
        // Keeping the alpha lets a shadow on the wall still take the tint of the wall.
        Each(box, arch, [&](Color under, Vec2) { return (under * factor).WithAlpha(under.a); });
    }
    /// A fill that stands out and drops a shadow.
    void Raise(Rect box, Color color, float arch = 0) {
        // The shadow goes first and sticks out 0.08 m below and 0.03 m to the right; the fill then
        // covers the rest of it.
        Darken({box.min - Vec2(0, 0.08f), box.max + Vec2(0.03f, 0)}, 0.72f, arch);
        Fill(box, color, arch);
    }
    static Rect Centred(float half, float bottom, float top) { return {{-half, bottom}, {half, top}}; }
    static Rect Grown(Rect box, float margin) { return {box.min - margin, box.max + margin}; }

    void Plaster() {
        Each(Centred(BAY_SIZE, 0, BAY_SIZE), 0, [&](Color, Vec2 point) {
            // The noise has a period of 9 and crosses 9 units in one bay, so the plaster meets at
            // the edges of the bays. Adding 9 keeps the coordinates positive.
            return (WALL *
                    (1 + 0.022f * Noise::Tiled(point / BAY_SIZE * 9.f + 9.f, 9) + _random.Between(-0.012f, 0.012f)))
                .WithAlpha(1);
        });
    }

    void Glaze(Rect box, float arch, Color inside) {
        // Drawn once for the whole pane, so that its slanted gleams stay in line while other panes
        // get a different shift.
        const float shift = _random.Between(0, 2);
        Each(box, arch, [&](Color, Vec2 point) {
            const float rise = InverseLerp(box.min.y, box.max.y, point.y);
            const float gleam = Wrap(point.x - point.y * 0.6f + shift, 1.5f) < 0.35f ? 0.16f : 0;
            // The strips along the top and the left are darker, like the shadow of a frame, which
            // makes the glass look set back.
            const float reveal = box.max.y - point.y < 0.14f || point.x - box.min.x < 0.07f ? 0.55f : 1;
            return (Mix(inside, GLASS_HIGH, 0.7f * rise + gleam) * reveal).WithAlpha(0);
        });
    }

    void Window(Rect box, int bars, float arch = 0) {
        // The frame's arch grows with its margin, so both curves share a centre. The frame fills
        // the pane's area too, so the glass has to follow it.
        Raise(Grown(box, 0.11f), TRIM, arch > 0 ? arch + 0.11f : 0);
        Glaze(box, arch, GLASS_LOW);
        if (_random.Chance(0.5f)) {
            for (const float x : {box.min.x + 0.04f, box.max.x - 0.24f}) {
                // Curtains end below the curve of an arch, or below the shaded strip of a square
                // top.
                Fill({{x, box.min.y}, {x + 0.2f, box.max.y - std::max(arch, 0.14f)}}, {0.66f, 0.66f, 0.64f});
            }
        }
        Fill(Centred(0.03f, box.min.y, box.max.y), TRIM);
        for (int i = 1; i <= bars; ++i) {
            const float y = Mix(box.min.y, box.max.y, static_cast<float>(i) / static_cast<float>(bars + 1));
            Fill(Centred(box.max.x, y - 0.018f, y + 0.018f), TRIM);
        }
        Raise(Centred(box.max.x + 0.2f, box.min.y - 0.16f, box.min.y - 0.05f), TRIM);
    }

    void Shuttered() {
        Window(Centred(0.5f, 0.95f, 2.55f), 2);
        for (const float x : {-1.1f, 0.62f}) {
            Raise({{x, 0.92f}, {x + 0.48f, 2.58f}}, _paint);
            for (int slat = 0; slat < 14; ++slat) {
                const float y = 1.02f + 0.108f * static_cast<float>(slat);
                Darken({{x + 0.06f, y}, {x + 0.42f, y + 0.04f}}, 0.68f);
            }
        }
        if (!_random.Chance(0.5f)) return;
        // The index is taken modulo the number of wares, so the list must hold at least one
        // colour.
        const Color bloom = _wares[_random.Bits() % _wares.size()];
        for (int i = 0; i < 70; ++i) {
            const Vec2 spot{_random.Between(-0.56f, 0.56f), _random.Between(0.88f, 1.14f)};
            Fill({spot - 0.045f, spot + 0.045f}, i % 3 ? Color{0.22f, 0.42f, 0.16f} : bloom, 0.04f);
        }
        // Comes after the flowers and hides their lower ends, so that they seem to grow out of it.
        Raise(Centred(0.58f, 0.7f, 0.9f), {0.5f, 0.3f, 0.2f});
    }

    void French() {
        Window(Centred(0.6f, 0.4f, 2.6f), 3);
        Raise(Centred(0.88f, 2.74f, 2.88f), TRIM);
        for (int i = -6; i <= 6; ++i) {
            const float x = 0.14f * static_cast<float>(i);
            Fill({{x - 0.017f, 0.33f}, {x + 0.017f, 1.2f}}, IRON);
        }
        Fill(Centred(0.88f, 1.18f, 1.24f), IRON);
        Raise(Centred(0.95f, 0.2f, 0.34f), TRIM);
    }

    void Arched() {
        Window(Centred(0.62f, 0.9f, 2.7f), 2, 0.62f);
        Raise(Centred(0.1f, 2.72f, 2.98f), TRIM);
        Raise(Centred(BAY_SIZE, 0.12f, 0.26f), TRIM);
    }

    void GroundFloor(bool hasDoor) {
        // The first groove, at 0.45 m, ends up behind the plinth, which is filled afterwards.
        for (int course = 1; course < 7; ++course) {
            const float y = 0.45f * static_cast<float>(course);
            Darken(Centred(BAY_SIZE, y, y + 0.03f), 0.86f);
        }
        Fill(Centred(BAY_SIZE, 0, 0.5f), PLINTH);
        if (!hasDoor) return Window(Centred(0.65f, 1.05f, 2.5f), 1);
        Raise(Centred(0.72f, 0, 2.8f), TRIM, 0.5f);
        Glaze(Centred(0.56f, 2.2f, 2.66f), 0.4f, GLASS_LOW);
        Fill(Centred(0.56f, 0.1f, 2.14f), _paint);
        for (const float x : {-0.44f, 0.06f}) {
            for (const float y : {0.28f, 1.2f}) Darken({{x, y}, {x + 0.38f, y + 0.76f}}, 0.78f);
        }
        Fill({{0.44f, 1.06f}, {0.52f, 1.14f}}, LAMPLIGHT);
    }

    void Shop(bool hasDoor, float arch) {
        const Rect window{{-1.3f, 0.55f}, {hasDoor ? 0.1f : 1.3f, 2.6f}};
        Fill(Centred(BAY_SIZE, 0, 0.3f), PLINTH);
        // The front reaches 0.16 m beyond a full window at the sides and the top, so its arch
        // grows by the same amount to stay parallel.
        Raise(Centred(1.46f, 0, 2.76f), _paint * 0.8f, arch > 0 && !hasDoor ? arch + 0.16f : 0);
        Glaze(window, hasDoor ? 0 : arch, LAMPLIGHT * 0.55f);
        for (const float shelf : {0.6f, 1.25f}) {
            // Wares are at most 0.3 m wide, so stopping 0.3 m before the end keeps the last one
            // inside the window.
            for (float x = window.min.x + 0.1f; x < window.max.x - 0.3f;) {
                const Vec2 size{_random.Between(0.12f, 0.3f), _random.Between(0.18f, 0.46f)};
                Fill({{x, shelf}, Vec2(x, shelf) + size},
                     Mix(_wares[_random.Bits() % _wares.size()], GLASS_HIGH, 0.25f), 0.05f);
                x += size.x + _random.Between(0.04f, 0.2f);
            }
            Fill({{window.min.x, shelf - 0.04f}, {window.max.x, shelf}}, LAMPLIGHT);
        }
        Darken({{window.min.x, 0.12f}, {window.max.x, 0.43f}}, 0.75f);
        if (!hasDoor) return Fill(Centred(0.03f, 0.55f, 2.6f), _paint * 0.8f);
        Glaze({{0.32f, 0.25f}, {1.28f, 2.6f}}, 0, GLASS_LOW);
        Fill({{0.4f, 0.95f}, {0.45f, 1.45f}}, TRIM);
    }

    void Tiles() {
        Each(Centred(BAY_SIZE, 0, BAY_SIZE), 0, [&](Color, Vec2 point) {
            const Vec2 place = (point + Vec2(BAY_SIZE / 2, 0)) / BAY_SIZE * Vec2(14, 12), within = glm::fract(place);
            // Seeding by the tile's place gives all its pixels one shade. The bay's corner is
            // added so that the pattern changes from bay to bay.
            const float tile =
                Random(FloorToInt(place.x) * 977 + FloorToInt(place.y) * 131 + _corner.x).Between(0.86f, 1);
            return (Color::WHITE * (tile * (0.8f + 0.2f * std::sin(within.x * PI)) * (within.y > 0.82f ? 0.7f : 1)))
                .WithAlpha(1);
        });
    }

    Image& _image;
    Int2 _corner;
    Color _paint;
    std::span<const Color> _wares;
    Random _random;
};

class FacadeRecipe : public Recipe {
public:
    void Describe(Fields& fields) override {
        fields("paints", _paints, Required);
        fields("wares", _wares, Required);
    }

    void Bake(Oven& oven) override {
        Image image(Int2(Facades::BAYS, Facades::ROWS) * BAY_PIXELS);
        // Rows can run side by side, since each bay writes to its own square and has its own
        // random numbers. The row number is cast to Row, so ROWS has to match the enum.
        ParallelFor(Facades::ROWS, [&](int row) {
            for (int bay = 0; bay < Facades::BAYS; ++bay) {
                // Four neighbouring bays share a paint, and each row moves on by two: with five
                // paints, row 3 uses 6 % 5 = 1 and then 7 % 5 = 2.
                Bay(image, {bay, row}, _paints[(bay / 4 + 2 * row) % _paints.size()], _wares)
                    .Paint(static_cast<Row>(row), bay);
            }
        });
        oven.Write("textures/stage/Facades.png", image.EncodePng());
    }

private:
    std::vector<Color> _paints;  ///< Of shutters, doors and shop fronts.
    std::vector<Color> _wares;   ///< Of flowers and of what the shops show.
};

}  // namespace

REGISTER_RECIPE(FacadeRecipe);

}  // namespace vantrel
