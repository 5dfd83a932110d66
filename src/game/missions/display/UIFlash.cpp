/*
 * Fills an image with a colour and fades it out, through a pointer to the `UIFlash` created last;
 * without one, `Flash` does nothing.
 */
#include "game/missions/display/UIFlash.h"

#include "engine/anim/Tween.h"
#include "engine/ui/ImageBox.h"

namespace vantrel {

REGISTER_TYPE(UIFlash);

void UIFlash::Describe(Fields& fields) {
    fields("image", image, Required);
}

void UIFlash::OnCreate() {
    _flash = this;
    image->GetNode().SetActive(false);
}

void UIFlash::OnDisable() {
    // A newer instance may already have taken the place, and it must keep it.
    if (_flash == this) _flash = nullptr;
}

void UIFlash::Flash(Color color, float seconds) {
    if (!_flash) return;
    ImageBox& image = *_flash->image;
    // Otherwise an earlier fade could end during this flash and hide the image.
    Tween::StopAll(image);
    image.GetNode().SetActive(true);
    image.color = color;
    Tween::Fade(image, 0, seconds).WhenFinished([&image] { image.GetNode().SetActive(false); });
}

}  // namespace vantrel
