#pragma once

#include <array>
#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Layers.h"

namespace vantrel {

/// Which layers collide and enter each other's triggers: catalogues/LayerMatrix.yaml.
class LayerMatrix : public Asset {
public:
    /// All that a layer meets. One that is not listed meets every layer that does not refuse it.
    OrderedMap<std::string, LayerSet> meets;

    bool Meet(int layer, int other) const { return _allowed[layer].Contains(other) && _allowed[other].Contains(layer); }
    /// The layers that meet this one.
    LayerSet Met(int layer) const { return _met[layer]; }

    void Describe(Fields& fields) override;
    void OnLoaded() override;

private:
    std::array<LayerSet, Layers::COUNT> _allowed, _met;
};

}  // namespace vantrel
