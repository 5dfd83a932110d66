/*
 * Saves the screen as a picture or reports what a frame costs to draw. Both verbs are entered in
 * the table by a static initialiser, so nothing here calls them directly, and a broken limit ends
 * the verb with PlayError.
 */
#include "engine/render/Rendering.h"
#include "engine/ui/Interface.h"
#include "tools/playtest/Pictures.h"
#include "tools/playtest/Verb.h"

namespace vantrel {
namespace {

void PrintDrawn(GameDriver& game, const Arguments& arguments) {
    // Comes before the statistics are read, since they tell of what was drawn last.
    TakePicture(game);
    const Rendering::Statistics drawn = Rendering::LastStatistics();
    fmt::print("triangles {}  draws {}  shadow_triangles {}  shadow_draws {}  interface_draws {}\n", drawn.triangles,
               drawn.draws, drawn.shadowTriangles, drawn.shadowDraws, Interface::Current().LastDraws());
    // A frame exactly at a limit passes: with 1000 and 50, 1000 triangles in 50 draws are accepted
    // and 1001 are not.
    if (arguments.Count() > 0 && (static_cast<float>(drawn.triangles) > arguments.Number(0) ||
                                  static_cast<float>(drawn.draws) > arguments.Number(1))) {
        throw PlayError(fmt::format("{} triangles in {} draws is over the limit", drawn.triangles, drawn.draws));
    }
}

[[maybe_unused]] const bool ARE_REGISTERED = Verb::Register({
    {"picture NAME", "Writes the whole screen to NAME.png in the output folder.",
     [](GameDriver& game, const Arguments& arguments) { SavePicture(game, arguments.Text(0)); }},
    {"drawn [MAX_TRIANGLES MAX_DRAWS]", "Prints the triangles and draws of a frame, and fails above the limits.",
     PrintDrawn},
});

}  // namespace
}  // namespace vantrel
