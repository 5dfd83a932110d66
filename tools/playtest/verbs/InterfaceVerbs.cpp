/*
 * Lets a script read and work the interface by what is on the screen. A target is passed on as
 * text to an `InterfaceDriver`, which finds it, and each verb makes a driver of its own, so
 * nothing is carried from one verb to the next except the state of the game. Checks that fail
 * throw `PlayError` with what was found instead, so that the output of a failed script explains
 * itself.
 */
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/text/Languages.h"
#include "tools/playtest/InterfaceDriver.h"
#include "tools/playtest/Verb.h"

namespace vantrel {
namespace {

// For wait-for and wait-gone when the script names no time.
constexpr float DEFAULT_WAIT_SECONDS = 10;

void ExpectText(GameDriver& game, const std::string& text, bool isExpected) {
    const InterfaceDriver screen(game);
    // One comparison serves both verbs: it passes when the text is shown and expected, or neither.
    // The message then turns round with it, saying "is not on the screen" when the text was
    // expected and "is on the screen" when it was not.
    if (screen.ShowsText(text) == isExpected) return;
    throw PlayError(
        fmt::format("\"{}\" is {}on the screen, which shows:\n{}", text, isExpected ? "not " : "", screen.Describe()));
}

void SelectLanguage(GameDriver& game, const Arguments& arguments) {
    // An unknown code fails before any frame is run. After a known one the game runs on, so that a
    // text check that follows sees the new language.
    if (!Languages::Select(arguments.Text(0))) throw PlayError("there is no language " + arguments.Text(0));
    game.RunFrames();
}

void CheckText(GameDriver& game, const Arguments&) {
    const std::vector<std::string> problems = InterfaceDriver(game).TextProblems();
    // All problems are reported together, one to a line, so that a single run shows everything
    // there is to mend on this screen.
    if (!problems.empty()) throw PlayError(Strings::Join(problems, "\n"));
}

// The constant exists for the call in its initialiser and is not read, hence the attribute.
// Arguments are fetched by position inside each function, so the order in the usage text and the
// numbers in the code have to be changed together.
[[maybe_unused]] const bool isRegistered = Verb::Register({
    {"locate TARGET", "Prints where it is, in pixels from the top left.",
     [](GameDriver& game, const Arguments& a) {
         const Int2 point = InterfaceDriver(game).PointOn(a.Text(0));
         // Screen points count y from the bottom, and the printed ones from the top: at a height
         // of 1080, a y of 1000 is printed as 80. The x is the same in both.
         fmt::print("{}: {} {}\n", a.Text(0), point.x, Application::ScreenSize().y - point.y);
     }},
    {"tap TARGET", "Taps a label's text or key, or the end of a node's path. Fails if it is covered or disabled.",
     [](GameDriver& game, const Arguments& arguments) { InterfaceDriver(game).Tap(arguments.Text(0)); }},
    {"drag TARGET RIGHT UP [SECONDS]",
     "Drags from the middle of the target by that many canvas units, rests and lifts.",
     [](GameDriver& game, const Arguments& arguments) {
         // Right and up are offsets from where the drag starts, so negative numbers go left and
         // down. Without a fourth argument the drag is given 0.25 s.
         InterfaceDriver(game).Drag(arguments.Text(0), {arguments.Number(1), arguments.Number(2)},
                                    arguments.Number(3, 0.25f));
     }},
    {"slide TARGET SHARE", "Drags the slider at or below the target to that share of its length, 0 to 1.",
     [](GameDriver& game, const Arguments& arguments) {
         // The share is passed on as it is written, with no clamping to the range here.
         InterfaceDriver(game).Slide(arguments.Text(0), arguments.Number(1));
     }},
    {"reveal TARGET", "Scrolls until the target is in sight.",
     [](GameDriver& game, const Arguments& arguments) { InterfaceDriver(game).Reveal(arguments.Text(0)); }},
    {"type TEXT", "Types on the keyboard.",
     [](GameDriver& game, const Arguments& arguments) { InterfaceDriver(game).Type(arguments.Text(0)); }},
    {"wait-for TARGET [SECONDS]", "Runs until the target is in sight and not covered.",
     [](GameDriver& game, const Arguments& arguments) {
         // The second argument is optional, as it is for wait-gone, and both fall back on the same
         // default.
         InterfaceDriver(game).WaitFor(arguments.Text(0), arguments.Number(1, DEFAULT_WAIT_SECONDS));
     }},
    {"wait-gone TARGET [SECONDS]", "Runs until the target is out of sight or covered.",
     [](GameDriver& game, const Arguments& arguments) {
         InterfaceDriver(game).WaitUntilGone(arguments.Text(0), arguments.Number(1, DEFAULT_WAIT_SECONDS));
     }},
    {"expect-text TEXT", "Fails unless a label that can be read contains the text or shows that key.",
     [](GameDriver& game, const Arguments& arguments) { ExpectText(game, arguments.Text(0), true); }},
    {"expect-no-text TEXT", "Fails if a label that can be read contains the text or shows that key.",
     [](GameDriver& game, const Arguments& arguments) { ExpectText(game, arguments.Text(0), false); }},
    {"check-text", "Fails if a text is cut off, overlaps another, or shows a key or a tag.", CheckText},
    {"list-screen", "Prints the texts and controls that can be seen.",
     [](GameDriver& game, const Arguments&) { fmt::print("{}", InterfaceDriver(game).Describe()); }},
    {"language CODE", "Selects a language, as the settings do.", SelectLanguage},
});

}  // namespace
}  // namespace vantrel
