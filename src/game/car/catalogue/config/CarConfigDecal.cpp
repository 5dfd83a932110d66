/*
 * Copies, describes and edits the decal layers of a car's setup. Layers are held by shared
 * pointer, so Duplicate is the way to get one that can be changed on its own.
 */
#include "game/car/catalogue/config/CarConfigDecal.h"

#include "engine/data/Fields.h"

namespace vantrel {

std::shared_ptr<CarConfigDecalLayer> CarConfigDecalLayer::Duplicate(const CarConfigDecalLayer& source) {
    return std::make_shared<CarConfigDecalLayer>(source);
}

void CarConfigDecalLayer::Describe(Fields& fields) {
    fields("decalIdent", decalIdent);
    fields("color", color);
    fields("gradient", gradient);
    fields("symmetry", symmetry);
    fields("mirror", mirror);
    fields("scaleX", scaleX);
    fields("scaleY", scaleY);
    fields("cameraLocalPosition", cameraLocalPosition);
    fields("cameraLocalRotation", cameraLocalRotation);
}

void CarConfigDecal::Describe(Fields& fields) {
    fields("layers", layers);
}

void CarConfigDecal::InsertLayer(int index, std::shared_ptr<CarConfigDecalLayer> layer) {
    // The end is a valid place too: with three layers, -1 inserts at 0 and 9 appends at 3.
    layers.insert(layers.begin() + Clamp(index, 0, static_cast<int>(layers.size())), std::move(layer));
}

void CarConfigDecal::RemoveLayer(int index) {
    // An index outside the list is ignored. After a removal the later layers move down by one.
    if (index >= 0 && index < std::ssize(layers)) layers.erase(layers.begin() + index);
}

}  // namespace vantrel
