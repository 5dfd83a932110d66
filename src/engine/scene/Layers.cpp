/*
 * Maps layer names to numbers and sets of names to bits. The names are read from the YAML file on
 * the first lookup and kept; the codec goes through the same table, so an unknown name in a file
 * throws while it is being read.
 */
#include "engine/scene/Layers.h"

#include <fmt/core.h>

#include "engine/content/ContentFiles.h"

namespace vantrel {
namespace {

using Names = std::array<std::string, Layers::COUNT>;

const Names& GetNames() {
    // Filled once, by the first caller. If reading throws, nothing is kept and the next call tries
    // again.
    static const Names names = [] {
        const Value document = ContentFiles::ReadYaml("Layers.yaml");
        OrderedMap<int, std::string> numbered;
        ReadValue(numbered, document);

        Names read;
        for (const auto& [layer, name] : numbered) {
            if (layer < 0 || layer >= Layers::COUNT) document.Fail(fmt::format("there is no layer {}", layer));
            read[layer] = name;
        }
        return read;
    }();
    return names;
}

}  // namespace

int Layers::Find(std::string_view name) {
    const auto found = std::ranges::find(GetNames(), name);
    // Unused layers have empty names, so an empty name would otherwise match the first of them.
    return name.empty() || found == GetNames().end() ? -1 : static_cast<int>(found - GetNames().begin());
}

int Layers::Index(std::string_view name) {
    const int layer = Find(name);
    if (layer < 0) throw std::invalid_argument(fmt::format("unknown layer '{}'", name));
    return layer;
}

std::string_view Layers::Name(int layer) {
    // `at` throws for a number outside 0 to 31, negative ones included.
    return GetNames().at(layer);
}

LayerSet LayerSet::Of(std::initializer_list<std::string_view> names) {
    LayerSet set;
    for (const std::string_view name : names) set = set | Only(Layers::Index(name));
    return set;
}

void Codec<LayerSet>::Read(LayerSet& field, const Value& value, Reader& reader) {
    if (value.IsMap()) {
        Read(field, value.At("except"), reader);
        // With layer 3 excepted, the inner read gives 8 and the result is every bit but that one,
        // those of unnamed layers included.
        field = ~field;
    } else if (value.IsText()) {
        field = value.AsText() == "all" ? LayerSet::All() : LayerSet::Of({value.AsText()});
    } else {
        field = {};
        for (const Value& name : value.AsList()) field = field | LayerSet::Of({name.AsText()});
    }
}

Value Codec<LayerSet>::Write(const LayerSet& field) {
    Value names = Value::List();
    for (int layer = 0; layer < Layers::COUNT; ++layer) {
        // Unnamed layers cannot be written, so a set read from "all" comes out as the list of the
        // named ones.
        if (field.Contains(layer) && !Layers::Name(layer).empty()) names.Append(std::string(Layers::Name(layer)));
    }
    return names;
}

}  // namespace vantrel
