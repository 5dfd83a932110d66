/*
 * Records the game's sound while it runs for the given seconds, then encodes it and writes it to
 * the output folder. Recording must start before the game runs and be taken after it.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/Sound.h"
#include "engine/platform/Files.h"
#include "tools/playtest/Verb.h"

namespace vantrel {
namespace {

void Record(GameDriver& game, const Arguments& arguments) {
    Audio::StartRecording();
    game.RunFor(arguments.Number(1));
    Files::Write(game.GetOptions().outputFolder / (arguments.Text(0) + ".wav"),
                 EncodeWav(Audio::TakeRecording(), 2, Audio::RECORDING_RATE));
}

[[maybe_unused]] const bool isRegistered = Verb::Register({
    {"record NAME SECONDS", "Runs the game and writes what is heard to NAME.wav in the output folder.", Record},
});

}  // namespace
}  // namespace vantrel
