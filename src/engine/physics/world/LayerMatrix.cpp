/*
 * Turns the listed layer names into a set for each layer, then works out which layers accept each
 * other.
 */
#include "engine/physics/world/LayerMatrix.h"

namespace vantrel {

REGISTER_TYPE(LayerMatrix);

void LayerMatrix::Describe(Fields& fields) {
    fields("meets", meets);
}

void LayerMatrix::OnLoaded() {
    _allowed.fill(LayerSet::All());
    for (const auto& [name, others] : meets) {
        const int layer = Layers::Find(name);
        if (layer < 0) throw DataError(fmt::format("the layer matrix names an unknown layer, {}", name));
        _allowed[layer] = others;
    }
    // Needs _allowed complete, as Meet asks both sides: if 2 allows 3 but 3 leaves out 2, neither
    // meets the other.
    for (int layer = 0; layer < Layers::COUNT; ++layer) {
        _met[layer] = {};
        for (int other = 0; other < Layers::COUNT; ++other) {
            if (Meet(layer, other)) _met[layer] = _met[layer] | LayerSet::Only(other);
        }
    }
}

}  // namespace vantrel
