/*
 * Waits out loading screens, changes backend settings from a line of YAML and switches a simulated
 * full disk on or off.
 */
#include "backends/Backends.h"
#include "engine/data/Documents.h"
#include "engine/platform/Files.h"
#include "game/app/loading/SceneLoader.h"
#include "tools/playtest/Verb.h"

namespace vantrel {
namespace {

void WaitUntilLoaded(GameDriver& game, const Arguments& arguments) {
    const float seconds = arguments.Number(0, 60);
    const auto isBusy = [] { return SceneLoader::instance->IsBusy(); };
    // The start is awaited first, or a load not yet begun would pass for a finished one. Each wait
    // has the full time, so the default of 60 allows 120 seconds in all.
    if (!game.RunUntil(isBusy, seconds)) throw PlayError("no load has begun");
    if (!game.RunUntil(std::not_fn(isBusy), seconds)) throw PlayError("the loading screen is still up");
}

const bool isRegistered = Verb::Register({
    {"wait-loaded [SECONDS]", "Waits for a loading screen to come and go.", WaitUntilLoaded},
    {"backends YAML", "Changes the settings of the backends, as in: backends \"network: None\".",
     [](GameDriver&, const Arguments& a) { ReadValue(Backends::Settings(), ParseYaml(a.Text(0), "backends")); }},
    {"disk-full on|off", "Makes every write of a file fail as on a full disk, or lets them through again.",
     [](GameDriver&, const Arguments& a) {
         // Checked first, as a mistyped word would otherwise count as off.
         if (a.Text(0) != "on" && a.Text(0) != "off") throw PlayError("say on or off");
         Files::SimulateFullDisk(a.Text(0) == "on");
     }},
});

}  // namespace
}  // namespace vantrel
