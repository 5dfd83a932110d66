/*
 * Registers the script verbs that act on the engine as a whole: time, keys, window, scenes, log
 * and node tree. Registration happens as the program starts, through the initialiser of a constant
 * at the end. Each verb gets the running game and its arguments, counted from 0, and reports
 * failure by throwing `PlayError`. Verbs that change something about the input or the window
 * mostly run the game on a little afterwards, so that the next verb finds the change taken in.
 */
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "game/driving/CarPhysics.h"
#include "tools/playtest/Verb.h"

namespace vantrel {
namespace {

using Kind = WindowEvent::Kind;

// Used when a waiting verb is given no time of its own.
constexpr float PATIENCE = 30;  ///< Seconds.

/// "Up+Left" is both keys.
void PostKeys(GameDriver& game, Kind kind, const std::string& names) {
    // One event is posted for each name, in the order written, so Up+Left makes two events of the
    // same kind. No frame runs in between.
    for (const std::string& name : Strings::Split(names, '+')) {
        const std::optional<int> key = EnumNames::Of<Key>().ValueOf(name);
        if (!key) throw PlayError(fmt::format("no key is named '{}'", name));
        game.Post({kind, static_cast<Key>(*key)});
    }
}

void Hold(GameDriver& game, const std::string& keys, double seconds) {
    PostKeys(game, Kind::KeyDown, keys);
    game.RunFor(seconds);
    PostKeys(game, Kind::KeyUp, keys);
    // The release is only posted above. Running on here lets the game take it in before the next
    // verb looks at or presses anything.
    game.RunFrames();
}

/// As `Hold`, and fails as soon as the player's car leans over by more than 60 degrees.
void HoldUpright(GameDriver& game, const std::string& keys, double seconds) {
    if (!CarPhysics::player) throw PlayError("there is no player's car");
    // The y of the car's own up direction is the cosine of its lean: 1 when level, 0.5 at 60
    // degrees, 0 on its side and -1 on its roof. Turning left or right does not change it.
    const auto isTipped = [] { return (CarPhysics::player->GetNode().Rotation() * UP).y < 0.5f; };
    PostKeys(game, Kind::KeyDown, keys);
    // Here the condition coming true is the failure, and running out of time is the success, the
    // other way round from the waits elsewhere. The keys are still down when this throws.
    if (game.RunUntil(isTipped, seconds)) throw PlayError("the car has tipped over");
    PostKeys(game, Kind::KeyUp, keys);
    game.RunFrames();
}

void WaitUntil(GameDriver& game, const Arguments& arguments, const std::function<bool()>& condition) {
    // Argument 0 is what the verb waits for, so the optional time is argument 1.
    const float seconds = arguments.Number(1, PATIENCE);
    if (!game.RunUntil(condition, seconds)) throw PlayError(fmt::format("still waiting after {} s", seconds));
}

void PrintTree(const Node& node, int depth) {
    std::vector<std::string> names;
    for (const Ref<Component>& component : node.All<Component>()) names.push_back(component->GetType().name);
    // The empty string padded to twice the depth makes the indent, so a node three levels down
    // starts after six spaces. The off mark tells of the node's own switch only: a child under a
    // node that is off is not marked for that.
    fmt::print("{:{}}{}{} [{}]\n", "", 2 * depth, node.Name(), node.IsActiveSelf() ? "" : " (off)",
               Strings::Join(names, " "));
    for (const Ref<Node>& child : node.Children()) PrintTree(*child, depth + 1);
}

// The text before the description is the verb's name and its arguments, with optional ones in
// brackets. A press is a hold of two frames' length, so that the key is down while the game runs.
// The key-down and key-up verbs post without running the game, so several of them in a row take
// effect in the same frame.
const bool isRegistered = Verb::Register({
    {"wait SECONDS", "Lets time pass.", [](GameDriver& game, const Arguments& a) { game.RunFor(a.Number(0)); }},
    {"hold KEYS SECONDS", "Holds keys, such as Up+Left, and lets go.",
     [](GameDriver& game, const Arguments& a) { Hold(game, a.Text(0), a.Number(1)); }},
    {"hold-upright KEYS SECONDS", "Holds keys as hold does, and fails if the player's car tips over meanwhile.",
     [](GameDriver& game, const Arguments& a) { HoldUpright(game, a.Text(0), a.Number(1)); }},
    {"press KEYS", "Presses keys briefly. Escape is the back key.",
     [](GameDriver& game, const Arguments& a) { Hold(game, a.Text(0), 2 * game.GetOptions().frameDuration); }},
    {"key-down KEYS", "Holds keys until key-up.",
     [](GameDriver& game, const Arguments& a) { PostKeys(game, Kind::KeyDown, a.Text(0)); }},
    {"key-up KEYS", "Lets go of keys.",
     [](GameDriver& game, const Arguments& a) { PostKeys(game, Kind::KeyUp, a.Text(0)); }},
    {"background SECONDS", "Sends the game to the background and brings it back.",
     [](GameDriver& game, const Arguments& a) { game.SpendInBackground(a.Number(0)); }},
    {"resize WIDTH HEIGHT", "Resizes the window.",
     [](GameDriver& game, const Arguments& a) {
         // Width comes first, then height, and the frames after it let the game lay itself out for
         // the new size.
         game.Resize({a.Number(0), a.Number(1)});
         game.RunFrames();
     }},
    {"wait-scene NAME [SECONDS]", "Waits until the scene is loaded.",
     [](GameDriver& game, const Arguments& a) { WaitUntil(game, a, [&] { return Scenes::Named(a.Text(0)); }); }},
    {"wait-node PATH [SECONDS]", "Waits until a node whose path ends like this is active.",
     [](GameDriver& game, const Arguments& a) { WaitUntil(game, a, [&] { return !!Scenes::FindNode(a.Text(0)); }); }},
    {"wait-no-node PATH [SECONDS]", "Waits until no such node is active.",
     [](GameDriver& game, const Arguments& a) { WaitUntil(game, a, [&] { return !Scenes::FindNode(a.Text(0)); }); }},
    {"wait-log TEXT [SECONDS]", "Waits until a line of the log holds the text.",
     [](GameDriver& game, const Arguments& a) { WaitUntil(game, a, [&] { return game.HasLogged(a.Text(0)); }); }},
    {"expect-error TEXT", "Announces a logged error, which would otherwise fail the script.",
     [](GameDriver& game, const Arguments& a) { game.ExpectError(a.Text(0)); }},
    {"tree [PATH]", "Prints the nodes below a node, or all of them, with their components.",
     [](GameDriver&, const Arguments& a) {
         // Nodes that are off are searched as well, since a tree is often wanted to see why
         // something does not show. A path that is not found leaves one empty entry in the list,
         // which the test in the loop turns into an error, while without a path all roots are
         // printed.
         const auto tops =
             a.Count() > 0 ? std::vector{Scenes::FindNode(a.Text(0), Inactive::Include)} : Scenes::Roots();
         for (const Ref<Node>& top : tops) {
             if (!top) throw PlayError("there is no such node");
             PrintTree(*top, 0);
         }
     }},
});

}  // namespace
}  // namespace vantrel
