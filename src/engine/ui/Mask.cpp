/*
 * Gives the shape that cuts off the children: the outline of the node's ImageBox, or that of a
 * default ImageLook over the widget's rectangle.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/ImageBox.h"
#include "engine/ui/Interface.h"

namespace vantrel {

REGISTER_TYPE(Mask);

std::vector<Vec2> Mask::Outline(float pixelSize) const {
    const Ref<ImageBox> image = Get<ImageBox>();
    return (image ? static_cast<const ImageLook&>(*image) : ImageLook()).Outline(Get<Widget>()->LocalRect(), pixelSize);
}

void Mask::OnEnable() {
    // Outline() reads the widget without checking for one.
    GetNode().GetOrAdd<Widget>();
    Interface::Current().NoteStructureChanged();
}

void Mask::OnDisable() {
    Interface::Current().NoteStructureChanged();
}

}  // namespace vantrel
