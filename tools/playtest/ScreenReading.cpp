/*
 * Takes a snapshot of the interface from layout data, then answers questions about it. The
 * constructor walks the canvases from back to front, keeping readable labels in one list and solid
 * graphics that block in another; each new cover also drops the texts already found beneath it.
 * TextProblems works on the kept texts, while PointOn looks at a node as it is now and tests it
 * against the kept covers. Make a new reading after the game has run on, or the two no longer
 * agree.
 */
#include "tools/playtest/ScreenReading.h"

#include "engine/anim/Tween.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/text/RichText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/drawing/Composition.h"
#include "engine/ui/drawing/WorldCanvasRenderer.h"

namespace vantrel {
namespace {

// A label below this is not read, and a node below it cannot be pointed at.
constexpr float LEAST_READABLE_ALPHA = 0.1f;
/// Anything fainter is on its way in or out: it hides nothing, and may cross other texts.
constexpr float SOLID_ALPHA = 0.5f;
// Taken off every side of a box before it is compared, so that rounding and mere touching are not
// reported.
constexpr float SLACK_PIXELS = 2;

// The box is upright on the screen, so for a turned label it is larger than the letters
// themselves.
Rect LettersOf(Label& label) {
    const Rect local = label.Placed().bounds;
    const Bounds world = Bounds{Vec3(local.min, 0), Vec3(local.max, 0)}.Transformed(label.GetNode().WorldMatrix());
    return {Vec2(world.min), Vec2(world.max)};
}

Rect Shrunk(const Rect& rect) {
    return {rect.min + SLACK_PIXELS, rect.max - SLACK_PIXELS};
}

// The first canvas up the tree that is a layer of its own, passing over those that are not; null
// if there is none.
Ref<Canvas> LayerOf(const Node& node) {
    for (const Ref<Canvas>& canvas : node.AllInParents<Canvas>()) {
        if (canvas->IsLayer()) return canvas;
    }
    return nullptr;
}

/// Compares as the nodes are drawn: by layer, then by place in the tree.
std::vector<std::ptrdiff_t> DepthOf(const Node& node) {
    // Built from the node upwards but filled at the front, so it reads from the root down. Vectors
    // compare item by item, which gives the drawing order: {0, 2, 5} lies behind {1, 0}, and a
    // parent {0, 2} behind its child {0, 2, 5}.
    std::vector<std::ptrdiff_t> depth;
    for (const Node* step = &node; step->Parent(); step = step->Parent().Get()) {
        depth.insert(depth.begin(), step->SiblingIndex());
    }
    const std::vector<Ref<Canvas>>& layers = Interface::Current().ScreenLayers();
    // A node whose layer is not in the list gets the count of layers, and so sorts in front of
    // them all.
    depth.insert(depth.begin(), std::find(layers.begin(), layers.end(), LayerOf(node)) - layers.begin());
    return depth;
}

bool HasLeftovers(const std::string& plain) {
    for (const char* mark : {"{0", "{1", "{2", "{3", "<size", "</", "<color", "<sprite"}) {
        if (plain.find(mark) != std::string::npos) return true;
    }
    return false;
}

/// A sign that slides out of its slot is cut by the slot on the way, which is how it is meant to look.
bool IsUnderWay(const Node& node) {
    // Begins at the node and goes on to the root, since a moving parent carries the label along.
    for (const Node* at = &node; at; at = at->Parent().Get()) {
        if (Tween::IsUnderWay(*at)) return true;
    }
    return false;
}

// Names the first problem that applies, so a text gets at most one from here. A raw key, for
// example, is not also reported for being too long.
std::optional<std::string> ProblemOf(const ScreenReading::Text& text) {
    Label& label = *text.label;
    const TextLayout::Placed& placed = label.Placed();
    // Glyph 0 is what a font gives for a character it lacks. A sprite has no glyph, so it is left
    // out of the test.
    const auto isMissing = [](const TextLayout::Piece& piece) { return !piece.sprite && piece.glyph == 0; };
    const bool isUnknownKey = !label.GetKey().empty() && !Languages::Has(label.GetKey().key);
    // Forgives a cut of up to the slack. If the window ends at 100, letters that end at 101 shrink
    // to 99 and are whole; letters that end at 103 shrink to 101 and are cut.
    const bool isWhole = Shrunk(text.box).Intersection(text.window) == Shrunk(text.box);

    // Two ways for a key to show: the label asks for one that the language table lacks, or its
    // visible text is itself a key in that table.
    if (isUnknownKey || Languages::Has(text.plain)) return "is a key";
    if (label.rich && HasLeftovers(text.plain)) return "shows a tag or a place that was not filled";
    if (std::ranges::any_of(placed.pieces, isMissing)) return "lacks a glyph";
    if (!placed.fits) return "does not fit its box";
    if (!isWhole && !label.GetNode().InParents<ScrollView>() && !IsUnderWay(label.GetNode())) return "is cut off";
    return std::nullopt;
}

/// Where the letters of a label on a sign in the world fall on the screen, as the main camera sees them.
std::optional<Rect> OnScreen(Label& label, const Camera& camera) {
    // All four corners are projected, because a sign seen at an angle has no two corners that
    // always bound it. One corner at or before the near plane drops the whole label, as its place
    // on the screen would mean nothing.
    const Rect local = label.Placed().bounds;
    const Mat4& matrix = label.GetNode().WorldMatrix();
    std::optional<Rect> box;
    for (const Vec2 corner : {local.min, Vec2(local.max.x, local.min.y), Vec2(local.min.x, local.max.y), local.max}) {
        const Vec3 pixel = camera.WorldToScreen(Vec3(matrix * Vec4(corner, 0, 1)));
        if (pixel.z <= camera.nearClip) return std::nullopt;
        box = box ? Rect{glm::min(box->min, Vec2(pixel)), glm::max(box->max, Vec2(pixel))}
                  : Rect{Vec2(pixel), Vec2(pixel)};
    }
    return box;
}

}  // namespace

ScreenReading::ScreenReading() {
    // The boxes read below come from the layout, so it has to be up to date first.
    Interface::Current().UpdateLayouts();
    // Signs in the world lie under every canvas on the screen, so these come first, and a panel can hide them.
    const Ref<Camera> camera = Camera::Main();
    const Rect screen{{}, Vec2(Application::ScreenSize())};
    // Only those that show through the scene are read: they float over it as a part of the display.
    for (const Ref<WorldCanvasRenderer>& sign :
         camera ? Scenes::FindAll<WorldCanvasRenderer>() : std::vector<Ref<WorldCanvasRenderer>>()) {
        const Ref<Canvas> canvas = sign->Get<Canvas>();
        if (!sign->showsThrough || !canvas || !canvas->IsLayer() || !canvas->IsShown()) continue;
        for (const auto& shown : canvas->GetComposition().List()) {
            const Ref<Label> label = shown.graphic.As<Label>();
            if (!label || shown.alpha < LEAST_READABLE_ALPHA) continue;
            const std::optional<Rect> box = OnScreen(*label, *camera);
            if (!box || box->Intersection(screen).IsEmpty()) continue;
            const std::string plain = label->rich ? RichText::Plain(label->Text()) : label->Text();
            // The window is the box cut to the screen, so a sign that hangs over the edge by more
            // than the slack counts as cut off.
            _texts.push_back({label, std::string(Strings::Trim(plain)), *box, box->Intersection(screen), shown.alpha});
        }
    }
    // Walks a copy, so that a change to the list of layers on the way cannot upset the loop.
    for (const Ref<Canvas>& canvas : std::vector(Interface::Current().ScreenLayers())) {
        for (const auto& [graphic, alpha, window] : canvas->GetComposition().List()) {
            // Handled before the label below is added, so a label that blocks does not remove
            // itself, only what was drawn before it.
            if (graphic->blocks && alpha >= SOLID_ALPHA) {
                const Rect box = graphic->GetWidget().WorldRect().Intersection(window);
                _covers.push_back({graphic->GetNode(), box});
                // Only the middle of the visible part decides. A text seen from 100 to 200 goes
                // when a panel covers 150, and stays when the panel begins at 160.
                std::erase_if(_texts, [&](const Text& text) {
                    return box.Contains(text.box.Intersection(text.window).Center());
                });
            }
            const Ref<Label> label = graphic.As<Label>();
            if (!label || alpha < LEAST_READABLE_ALPHA || LettersOf(*label).Intersection(window).IsEmpty()) continue;
            const std::string plain = label->rich ? RichText::Plain(label->Text()) : label->Text();
            _texts.push_back({label, std::string(Strings::Trim(plain)), LettersOf(*label), window, alpha});
        }
    }
}

std::optional<Vec2> ScreenReading::PointOn(const Node& node) const {
    const Ref<Canvas> canvas = node.IsActive() ? node.InParents<Canvas>() : nullptr;
    if (!canvas || !canvas->IsShown() || !canvas->IsOnScreen()) return std::nullopt;

    float alpha = 1;
    // Nested fades multiply: 0.5 inside 0.15 gives 0.075, which is too faint. A disabled group
    // counts as 1.
    for (const Ref<FadeGroup>& group : node.AllInParents<FadeGroup>()) alpha *= group->IsEnabled() ? group->alpha : 1;
    Rect box = Widget::Around(node)->WorldRect().Intersection({{}, Vec2(Application::ScreenSize())});
    for (const Ref<Mask>& mask : node.AllInParents<Mask>()) {
        // A mask cuts only what is in its own layer; a layer nested below it is drawn whole.
        const bool applies = mask->IsEnabled() && LayerOf(mask->GetNode()) == LayerOf(node);
        if (applies) box = box.Intersection(mask->Get<Widget>()->WorldRect());
    }

    // A cover inside the node does not hide it, or a button would be hidden by its own background.
    // One drawn earlier lies behind and does not count either.
    const auto hides = [&](const Cover& cover) {
        return cover.box.Contains(box.Center()) && !cover.node->IsWithin(node) && DepthOf(*cover.node) > DepthOf(node);
    };
    if (alpha < LEAST_READABLE_ALPHA || box.IsEmpty() || std::ranges::any_of(_covers, hides)) return std::nullopt;
    return box.Center();
}

std::vector<std::string> ScreenReading::TextProblems() const {
    const auto name = [](const Text& text) { return fmt::format("\"{}\" ({})", text.plain, text.label->Path()); };
    const auto inked = [](const Text& text) { return text.box.Intersection(text.window); };

    std::vector<std::string> problems;
    for (const Text& text : _texts) {
        if (const auto problem = ProblemOf(text)) problems.push_back(fmt::format("{} {}", name(text), *problem));
        // Spans the texts before this one, so each pair is compared once and no text with itself.
        for (const Text& other : std::span(_texts.data(), &text)) {
            const bool areSolid = std::min(text.alpha, other.alpha) >= SOLID_ALPHA;
            if (areSolid && !Shrunk(inked(text)).Intersection(inked(other)).IsEmpty()) {
                problems.push_back(fmt::format("{} overlaps {}", name(text), name(other)));
            }
        }
    }
    return problems;
}

}  // namespace vantrel
