/*
 * Puts a car's picture in an image box, from a screenshot file at once or from the content system
 * through a routine. Both Load overloads clear first, which stops a running load, so a late result
 * cannot replace a newer picture.
 */
#include "game/garage/widgets/UICarIcon.h"

#include "engine/render/assets/Texture.h"
#include "engine/ui/ImageBox.h"
#include "engine/ui/Sprite.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/car/model/CarScreenshot.h"
#include "game/common/ContentLoader.h"

namespace vantrel {

REGISTER_TYPE(UICarIcon);
REGISTER_TYPE(UICarPartIcon);

void UICarIcon::Describe(Fields& fields) {
    fields("image", image, Required);
    fields("contentLoader", contentLoader, Required);
}

void UICarIcon::OnEnable() {
    // A reference that is still pending with no routine running belongs to a load that was cut
    // short.
    if (!_pending.empty() && !_loading.IsRunning()) _loading = Start(LoadPending());
}

void UICarIcon::OnStart() {
    image->keepAspect = true;
}

void UICarIcon::FixTransparency(Texture& texture) {
    for (Pixel& pixel : texture.image.pixels) {
        // For example {180, 180, 180, 128} becomes {0, 0, 0, 128}, while opaque pixels, tinted
        // ones and greys of 100 or darker stay as they are.
        if (pixel.a < 255 && pixel.r > 100 && pixel.r == pixel.g && pixel.g == pixel.b) pixel = {0, 0, 0, pixel.a};
    }
    texture.MarkChanged();
}

void UICarIcon::Load(std::string_view carIdent) {
    Clear();
    const std::shared_ptr<CarDataBodywork> car = CarInventory::instance().bodyworks->GetBodyworkByIdent(carIdent);
    if (!car) return;
    const std::shared_ptr<Texture> picture = CarScreenshot::LoadFromFile(car->GetScreenshotPath());
    if (!picture) return Load(car->icon);

    FixTransparency(*picture);
    image->sprite = Sprite::Of(picture);
    image->color = Color::WHITE;
    // Lets ReleaseSprite tell this sprite from one of the catalogue, which it leaves in the box.
    _isSpriteCreated = true;
}

void UICarIcon::Load(const ContentRef& reference) {
    Clear();
    _pending = reference;
    if (!_pending.empty()) _loading = Start(LoadPending());
}

void UICarIcon::ReleaseSprite() {
    if (std::exchange(_isSpriteCreated, false)) image->sprite = nullptr;
}

void UICarIcon::Clear() {
    _loading.Stop();
    _pending = {};
    ReleaseSprite();
    image->sprite = nullptr;
    // With no sprite the box would otherwise still draw in its plain colour.
    image->color = Color::CLEAR;
}

Routine UICarIcon::LoadPending() {
    const ContentHandleOf<Sprite> handle = contentLoader->LoadAsset<Sprite>(_pending, "icon");
    co_await handle.Done();
    if (handle.IsValid()) {
        image->sprite = handle.Result();
        image->color = Color::WHITE;
    }
    // Cleared after a failure too, so a load that ran to its end without a result is not tried
    // again on the next enable.
    _pending = {};
}

void UICarPartIcon::LoadAlloyWheel(std::string_view wheelIdent) {
    if (const auto rim = CarInventory::instance().wheels->GetAlloyWheelByIdent(wheelIdent)) Load(rim->icon);
}

}  // namespace vantrel
