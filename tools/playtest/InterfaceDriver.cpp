/*
 * Turns the name of something on the screen into finger events for the game driver. `NodesNamed`
 * gathers every active node that a target could mean, a `ScreenReading` tells which of them can be
 * seen and where, and `WhyNotTouchable` asks the pointer router whether a touch there would
 * arrive. Gestures are posted one event to a frame. A reading is made anew for each call, since
 * any frame may change the screen, and failures go through `Fail`, which adds a description of the
 * screen.
 */
#include "tools/playtest/InterfaceDriver.h"

#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/text/RichText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/pointer/PointerRouter.h"
#include "tools/playtest/ScreenReading.h"

namespace vantrel {
namespace {

/// Apart from the fingers that a script holds down meanwhile.
constexpr int64_t FINGER = 1000;
// How long the finger stays still at the end of a drag that is not a flick, 18 frames at the
// default frame duration.
constexpr double REST_SECONDS = 0.3;

// The key has to match exactly. The text is compared without tags, outer spaces or case, but the
// target is not trimmed, so a space at its end prevents a match.
bool Reads(const Label& label, const std::string& target) {
    return label.GetKey().key == target ||
           Strings::ToLower(Strings::Trim(RichText::Plain(label.Text()))) == Strings::ToLower(target);
}

void GatherNamed(Node& node, const std::string& target, std::vector<Ref<Node>>& found) {
    // Skips the whole branch, so nothing below an inactive node is found.
    if (!node.IsActive()) return;
    const Ref<Label> label = node.Get<Label>();
    // The slashes make only whole names match: `Settings/Close` finds `Menu/Settings/Close` but
    // not `Menu/OldSettings/Close`. The test of the name comes first and spares most nodes the
    // building of a path.
    const bool isAtPath = target.ends_with(node.Name()) && ("/" + node.Path()).ends_with("/" + target);
    if (isAtPath || (label && label->IsEnabled() && label->color.a > 0 && Reads(*label, target)))
        found.emplace_back(node);
    for (int i = 0; i < node.ChildCount(); ++i) GatherNamed(node.Child(i), target, found);
}

std::vector<Ref<Node>> NodesNamed(const std::string& target) {
    std::vector<Ref<Node>> found;
    for (const Ref<Node>& root : Scenes::Roots()) GatherNamed(*root, target, found);
    return found;
}

/// Why a finger that lands at `point` would not work `node`; empty when it would.
std::string WhyNotTouchable(const Node& node, Vec2 point) {
    const Ref<Node> hit = PointerRouter::HitTest(point);
    const Ref<Node> receiver = PointerRouter::Receiver(hit);
    // A hit inside the node or on one of its ancestors is no cover. A label in a button may thus
    // be named although the touch lands on the button.
    if (hit && !hit->IsWithin(node) && !node.IsWithin(*hit)) return "is covered by " + hit->Path();
    if (!receiver) return "takes no touches";
    const Ref<Control> control = receiver->Get<Control>();
    return control && !control->IsUsable() ? "is disabled" : "";
}

}  // namespace

void InterfaceDriver::Tap(const std::string& target) {
    const ScreenReading reading;
    std::string problem;
    for (const Ref<Node>& node : NodesNamed(target)) {
        const std::optional<Vec2> point = reading.PointOn(*node);
        if (!point) continue;
        // Several nodes can share a name, so a blocked one does not end the search. The reason
        // kept for the message is that of the last one that had a point.
        problem = WhyNotTouchable(*node, *point);
        if (!problem.empty()) continue;
        Post(WindowEvent::Kind::FingerDown, *point);
        Post(WindowEvent::Kind::FingerUp, *point);
        // Down and up have each had a frame in `Post`; this one more lets the game act on the tap
        // before the caller looks.
        _game.RunFrames();
        return;
    }
    if (problem.empty()) problem = NodesNamed(target).empty() ? "is not on the screen" : "is covered or out of sight";
    Fail(fmt::format("\"{}\" {}", target, problem));
}

void InterfaceDriver::Drag(const std::string& target, Vec2 movement, double seconds, bool isFlick) {
    const Vec2 from = PointOn(target);
    // The movement comes in canvas units and the finger moves in pixels, hence the scale.
    Stroke(from, from + movement * Canvas::ScreenScale(), seconds, isFlick);
}

Vec2 InterfaceDriver::PointOn(const std::string& target) const {
    return *ScreenReading().PointOn(*Find(target));
}

void InterfaceDriver::Slide(const std::string& target, float share) {
    // Searches below the target as well, so the name of a row that holds the slider will do.
    const Ref<Slider> slider = Find(target)->InChildren<Slider>();
    if (!slider) Fail(fmt::format("\"{}\" has no slider", target));
    const Rect track = slider->Track().WorldRect();
    const std::string problem = WhyNotTouchable(slider->GetNode(), track.Center());
    if (!problem.empty()) Fail(fmt::format("\"{}\" {}", target, problem));

    const Vec2 length = slider->vertical ? Vec2(0, track.Height()) : Vec2(track.Width(), 0);
    // The stroke starts at the middle, which is share 0.5. On a horizontal track 200 pixels long,
    // a share of 0.75 moves 50 pixels to the right and 0 moves 100 to the left.
    Stroke(track.Center(), track.Center() + length * (share - 0.5f), 0.1, true);
}

void InterfaceDriver::Reveal(const std::string& target) {
    for (const Ref<Node>& node : NodesNamed(target)) {
        // Goes through all the scroll views around the node, since with nested ones the inner view
        // may itself be out of sight.
        for (const Ref<ScrollView>& view : node->AllInParents<ScrollView>()) view->Reveal(*Widget::Around(*node));
    }
    _game.RunFrames();
    // Called only for its failure, which it throws if the target is still not in sight.
    Find(target);
}

void InterfaceDriver::Type(const std::string& text) {
    _game.Post({.kind = WindowEvent::Kind::Text, .text = text});
    _game.RunFrames();
}

bool InterfaceDriver::Shows(const std::string& target) const {
    const std::vector<Ref<Node>> nodes = NodesNamed(target);
    // Spares the reading when no node has the name, which helps `WaitFor`, as it asks after every
    // frame.
    if (nodes.empty()) return false;
    const ScreenReading reading;
    // Asks only whether it can be seen: a disabled button shows, though `Tap` would refuse it.
    return std::ranges::any_of(nodes, [&](const Ref<Node>& node) { return reading.PointOn(*node).has_value(); });
}

bool InterfaceDriver::ShowsText(const std::string& text) const {
    return std::ranges::any_of(ScreenReading().Texts(), [&](const ScreenReading::Text& shown) {
        return shown.label->GetKey().key == text ||
               Strings::ToLower(shown.plain).find(Strings::ToLower(text)) != std::string::npos;
    });
}

void InterfaceDriver::WaitFor(const std::string& target, double seconds) {
    if (_game.RunUntil([&] { return Shows(target); }, seconds)) return;
    Fail(fmt::format("\"{}\" did not show within {} s", target, seconds));
}

void InterfaceDriver::WaitUntilGone(const std::string& target, double seconds) {
    if (_game.RunUntil([&] { return !Shows(target); }, seconds)) return;
    Fail(fmt::format("\"{}\" still shows after {} s", target, seconds));
}

std::vector<std::string> InterfaceDriver::Texts() const {
    const ScreenReading reading;
    std::vector<std::string> texts;
    for (const ScreenReading::Text& text : reading.Texts()) texts.push_back(text.plain);
    return texts;
}

std::string InterfaceDriver::Describe() const {
    const ScreenReading reading;
    std::string lines;
    for (const ScreenReading::Text& text : reading.Texts()) {
        lines += fmt::format("  \"{}\"  {}\n", Strings::Replace(text.plain, "\n", " "), text.label->GetNode().Path());
    }
    for (const Ref<Control>& control : Scenes::FindAll<Control>()) {
        // Controls without a visible point are left out, while disabled ones are listed and
        // marked.
        if (!reading.PointOn(control->GetNode())) continue;
        lines += fmt::format("  [{}{}]  {}\n", control->GetType().name, control->IsUsable() ? "" : ", disabled",
                             control->GetNode().Path());
    }
    return lines;
}

std::vector<std::string> InterfaceDriver::TextProblems() const {
    return ScreenReading().TextProblems();
}

void InterfaceDriver::Post(WindowEvent::Kind kind, Vec2 position) {
    _game.Post({.kind = kind, .finger = FINGER, .position = position});
    _game.RunFrames();
}

void InterfaceDriver::Stroke(Vec2 from, Vec2 to, double seconds, bool isFlick) {
    // At least one step, so that even a stroke of no duration sends a move. At the default frame
    // duration, 0.25 s gives 15 steps.
    const int steps = std::max(1, static_cast<int>(std::lround(seconds / _game.GetOptions().frameDuration)));
    Post(WindowEvent::Kind::FingerDown, from);
    for (int step = 1; step <= steps; ++step) {
        // The last step has a share of exactly 1, so the finger is at `to` before it rests or
        // lifts.
        Post(WindowEvent::Kind::FingerMove, Mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
    if (!isFlick) _game.RunFor(REST_SECONDS);
    Post(WindowEvent::Kind::FingerUp, to);
}

Ref<Node> InterfaceDriver::Find(const std::string& target) const {
    const ScreenReading reading;
    for (const Ref<Node>& node : NodesNamed(target)) {
        // The first visible node wins, in the order of the scene tree, so an earlier hidden one of
        // the same name does not get in the way.
        if (reading.PointOn(*node)) return node;
    }
    Fail(fmt::format("\"{}\" is not in sight", target));
}

void InterfaceDriver::Fail(const std::string& problem) const {
    throw PlayError(fmt::format("{}. The screen shows:\n{}", problem, Describe()));
}

}  // namespace vantrel
