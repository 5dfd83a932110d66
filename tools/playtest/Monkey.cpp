/*
 * Plays the game with random input until the time is up or something goes wrong, and computes a
 * fingerprint of the game's state. `Play` draws one weighted action after another, and each action
 * posts events and runs the frames that they need. After each action it checks the logged errors
 * and whether the player still has a control to use. Both jobs are registered as verbs for
 * scripts.
 */
#include "tools/playtest/Monkey.h"

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Control.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/scenery/MissionMarker.h"
#include "tools/playtest/InterfaceDriver.h"
#include "tools/playtest/ScreenReading.h"
#include "tools/playtest/Verb.h"

namespace vantrel {
namespace {

using Kind = WindowEvent::Kind;

/// Longer than any load, intro or cinematic.
constexpr double LONGEST_DEAD_END = 60;

// One point for each control that is both usable and visible. `Play` also takes an empty result as
// a sign that the player may be stuck.
std::vector<Vec2> PointsOnControls() {
    const ScreenReading reading;
    std::vector<Vec2> points;
    for (const Ref<Control>& control : Scenes::FindAll<Control>()) {
        const std::optional<Vec2> point = control->IsUsable() ? reading.PointOn(control->GetNode()) : std::nullopt;
        if (point) points.push_back(*point);
    }
    return points;
}

// Inactive nodes are written too, with their flag, so switching one off changes the fingerprint.
// Children follow in their order, which therefore counts as well.
void Describe(const Node& node, std::string& state) {
    const Vec3 place = node.LocalPosition();
    state += fmt::format("{} {} {} {} {}\n", node.Name(), node.IsActiveSelf(), place.x, place.y, place.z);
    for (int i = 0; i < node.ChildCount(); ++i) Describe(node.Child(i), state);
}

const bool isRegistered = Verb::Register({
    {"monkey MINUTES", "Plays at random.",
     [](GameDriver& game, const Arguments& a) { Monkey(game).Play(a.Number(0) * 60); }},
    {"fingerprint", "Prints a number that differs when the state of the game does.",
     [](GameDriver&, const Arguments&) { fmt::print("fingerprint: {:016x}\n", GameFingerprint()); }},
});

}  // namespace

void Monkey::Play(double seconds) {
    // The weights add up to 100, so each is a chance in percent. Changing one alters the share of
    // all the others.
    const std::pair<int, void (Monkey::*)()> urges[] = {
        {30, &Monkey::TapControl}, {8, &Monkey::TapAnywhere}, {8, &Monkey::Drag},
        {22, &Monkey::Drive},      {12, &Monkey::PressKey},   {4, &Monkey::VisitMarker},
        {2, &Monkey::Leave},       {1, &Monkey::Resize},      {13, &Monkey::Idle},
    };
    std::vector<void (Monkey::*)()> actions;
    // Repeats each action as often as its weight, so an even pick from the list is a weighted one.
    for (const auto& [weight, action] : urges) actions.insert(actions.end(), weight, action);

    const double start = Time::PreciseUnscaled();
    for (double lastWayOut = start; Time::PreciseUnscaled() < start + seconds;) {
        (this->*Pick(actions))();
        const double now = Time::PreciseUnscaled();
        // Remembers when there was last a control to use. A screen without any is fine for a
        // while, but fails the run after `LONGEST_DEAD_END` seconds without a break.
        if (!PointsOnControls().empty()) lastWayOut = now;

        const std::vector<std::string> problems = _game.Problems();
        if (problems.empty() && now - lastWayOut < LONGEST_DEAD_END) continue;
        throw PlayError(fmt::format("after {:.0f} s: {}\n{}", now - start,
                                    problems.empty() ? "the screen cannot be left" : problems[0],
                                    InterfaceDriver(_game).Describe()));
    }
}

void Monkey::TapControl() {
    const std::vector<Vec2> points = PointsOnControls();
    if (points.empty()) return Idle();
    const Vec2 point = Pick(points);
    // An empty movement makes the stroke a tap. About one time in seven it is three taps at the
    // same point.
    for (int taps = _random.Chance(0.15f) ? 3 : 1; taps > 0; --taps) Stroke(point, {});
}

void Monkey::Drag() {
    const Vec2 from = AnyPoint();
    Stroke(from, AnyPoint() - from);
}

void Monkey::Drive() {
    if (!CarPhysics::player) return TapControl();
    // Repeated entries are weights: the car accelerates four times in five. `Key::None` stands for
    // pressing nothing, and `Hold` skips it.
    constexpr Key PEDALS[] = {Key::Up, Key::Up, Key::Up, Key::Up, Key::Down};
    constexpr Key STEERING[] = {Key::None, Key::None, Key::Left, Key::Right};
    constexpr Key EXTRAS[] = {Key::None, Key::None, Key::Space, Key::Q};
    const std::vector keys{Pick(PEDALS), Pick(STEERING), Pick(EXTRAS)};
    Hold(keys, _random.Between(0.2f, 6));
}

void Monkey::PressKey() {
    constexpr Key KEYS[] = {Key::Escape, Key::Escape, Key::Escape, Key::R, Key::C, Key::E, Key::L, Key::Enter};
    Hold({Pick(KEYS)}, 0.05f);
}

/// Driving at random it would hardly ever stop at one.
void Monkey::VisitMarker() {
    const std::vector<Ref<MissionMarker>> markers = Scenes::FindAll<MissionMarker>();
    // With the time scale at zero the game stands still, so the car is not moved then.
    if (markers.empty() || !CarPhysics::player || Time::Scale() == 0) return;
    const Node& marker = Pick(markers)->GetNode();
    CarPhysics::player->Reset(marker.Position(), marker.Forward());
    _game.RunFor(1);
}

void Monkey::Leave() {
    _game.SpendInBackground(_random.Chance(0.1f) ? 100 : 5);
}

void Monkey::Resize() {
    const Int2 sizes[] = {{1280, 720}, {1024, 768}, {2400, 1080}};
    _game.Resize(Pick(sizes));
    _game.RunFrames();
}

void Monkey::Stroke(Vec2 from, Vec2 movement) {
    // A tap has no steps, so the loop with its division is skipped. Other strokes take 1 to 20
    // moves.
    const int steps = movement == Vec2() ? 0 : _random.Integer(1, 20);
    _game.Post({.kind = Kind::FingerDown, .position = from});
    for (int step = 1; step <= steps; ++step) {
        // A frame between events keeps the moves from arriving all at once.
        _game.RunFrames();
        _game.Post({.kind = Kind::FingerMove,
                    .position = from + movement * (static_cast<float>(step) / static_cast<float>(steps))});
    }
    _game.RunFrames();
    _game.Post({.kind = Kind::FingerUp, .position = from + movement});
    _game.RunFrames(_random.Integer(1, 12));
}

void Monkey::Hold(const std::vector<Key>& keys, float seconds) {
    // All keys go down together, are held, and then come up together, so none is left pressed for
    // the next action. The 0.05 s after the release is 3 frames at the default frame duration.
    for (const Kind kind : {Kind::KeyDown, Kind::KeyUp}) {
        for (const Key key : keys) {
            if (key != Key::None) _game.Post({kind, key});
        }
        _game.RunFor(kind == Kind::KeyDown ? seconds : 0.05);
    }
}

Vec2 Monkey::AnyPoint() {
    return Vec2{_random.Value(), _random.Value()} * Vec2(Application::ScreenSize());
}

uint64_t GameFingerprint() {
    std::string state;
    for (const Ref<Node>& root : Scenes::Roots()) Describe(*root, state);
    for (const auto& file :
         std::set<std::filesystem::path>(std::filesystem::directory_iterator(Application::DataFolder()), {})) {
        if (file.extension() == ".sav") state += Files::Read(file);
    }
    // Compare these numbers only between runs of the same build, as `std::hash` may differ between
    // standard libraries.
    return std::hash<std::string>()(state);
}

}  // namespace vantrel
