#pragma once

#include <vector>

#include "engine/data/Fields.h"
#include "tools/bake/sound/Signal.h"

namespace vantrel::synth {

/// Some of the cylinders and the pipe that they blow into.
struct ExhaustBank {
    std::vector<float> firings;  ///< Degrees into the two turns of a cycle.
    float pipe = 2;              ///< Metres.
    float gain = 1;

    void Describe(Fields& fields);
};

/// A four-stroke engine as the ear knows it: a train of exhaust pulses with the rush of gas on each, coloured by the
/// pipes and the silencer, over the noise of the intake and the valves. Uneven firing within a bank gives the burble.
struct EngineModel {
    std::vector<ExhaustBank> banks;
    float pulseWidth = 40;         ///< Degrees. Narrower is harder.
    float imbalance = 0.15f;       ///< How much the cylinders differ from one another.
    float roughness = 0.1f;        ///< How much one firing differs from the next.
    float reflection = 0.45f;      ///< The share of a pulse that comes back from the end of a pipe.
    float rasp = 0.25f;            ///< Gas noise, against the pulses.
    float drive = 1.5f;            ///< Overdrive at full load.
    std::vector<Vec3> resonances;  ///< Of the silencer and the body: [hertz, sharpness, gain].
    Vec2 brightness{900, 4500};    ///< Hertz above which it fades at full load, at 0 and at 8000 rpm.
    Vec2 intake{600, 0.2f};        ///< [hertz, gain].
    float clatter = 0.05f;         ///< The valves.

    void Describe(Fields& fields);

    /// A loop of whole cycles, about `seconds` long, with an even number of frames.
    Samples Run(float rpm, float load, float seconds, uint64_t seed) const;
};

}  // namespace vantrel::synth
