#pragma once

#include <optional>
#include <vector>

#include "engine/data/Fields.h"
#include "tools/bake/sound/Signal.h"

namespace vantrel::synth {

enum class Wave {
    Sine,
    Triangle,
    Saw,
    Square,
    Noise,
    Crackle,  ///< Clicks at random, as many a second as the pitch says.
};

/// Something hollow or stiff that a tone sets ringing, at frequencies picked at random.
struct Body {
    int modes = 12;
    Vec2 range{200, 4000};  ///< Hertz.
    float ring = 0.3f;      ///< Seconds for the lowest to die away. Higher ones are shorter.

    void Describe(Fields& fields);
};

/// One layer of an instrument or an effect: a wave, filters and an envelope. Curves run over the seconds since the note
/// began. However it is filtered it is brought to one strength before `gain`, so gains compare directly.
struct Tone {
    Wave wave = Wave::Sine;
    float gain = 1;
    float pan = 0;
    float at = 0;  ///< Seconds after the start of the note.

    float hz = 0;  ///< 0 follows the note.
    float ratio = 1;
    Curve sweep;       ///< A factor on the pitch.
    int unison = 1;    ///< Copies, spread from left to right.
    float detune = 0;  ///< Cents, of the outermost copies.
    Vec3 modulator;    ///< Bends a sine's phase: [ratio, radians, seconds to die away].
    Vec2 vibrato;      ///< [hertz, cents].
    Vec2 wander;       ///< Like `vibrato`, but at random.

    float drive = 0;                    ///< Overdrives the wave, before the filters.
    Curve lowPass, highPass, bandPass;  ///< Hertz.
    float resonance = Filter::FLAT;     ///< Of the band-pass if there is one, else of the low-pass.

    float attack = 0.002f;  ///< Seconds.
    float decay = 0.3f;     ///< Seconds to die away to `sustain`.
    float sustain = 0;      ///< Without it the tone rings out whatever the note's length.
    float release = 0.1f;   ///< Seconds to die away after the note.
    Curve envelope;         ///< In place of the four above.
    Vec2 tremolo;           ///< [hertz, depth].
    Vec2 flutter;           ///< Like `tremolo`, but at random.

    std::optional<Body> body;
    Vec3 scatter;  ///< Ever fainter repeats, such as debris: [count, seconds, cents either way].

    void Describe(Fields& fields);
};

/// One note of all the tones together.
Stereo Play(const std::vector<Tone>& tones, float hz, float seconds, Random& random);

}  // namespace vantrel::synth
