/*
 * Blends wishes by weight, with the heading taken from all of them and the pedal only from those
 * that enable it.
 */
#include "game/ai/CarAITarget.h"

namespace vantrel {

void CarAITarget::AverageFromTargets(std::initializer_list<CarAITarget> targets) {
    float totalWeight = 0, pedalWeight = 0, pedal = 0;
    Vec3 heading;
    for (const CarAITarget& target : targets) {
        totalWeight += target.weight;
        heading += target.direction * target.weight;
        if (!target.gasInputEnabled) continue;
        pedalWeight += target.weight;
        pedal += target.gasInput * target.weight;
    }
    if (totalWeight <= 0) return;

    direction = Normalize(heading / totalWeight);
    // Gas 1 at weight 0.7 and -1 at 0.3 give 0.4. With no pedal weight there is nothing to divide
    // by.
    gasInput = IsClose(pedalWeight, 0) ? pedal : pedal / pedalWeight;
    nitro = std::ranges::max_element(targets, {}, &CarAITarget::weight)->nitro;
    weight = 0;
}

}  // namespace vantrel
