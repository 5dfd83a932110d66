/*
 * Loads an icon in a routine and reveals it once it is there. A new reference clears the image and
 * replaces the load under way, and enabling starts a load again if it stopped before its end.
 */
#include "game/common/widgets/UIContentSprite.h"

#include "engine/ui/ImageBox.h"
#include "engine/ui/Sprite.h"
#include "game/common/ContentLoader.h"

namespace vantrel {

REGISTER_TYPE(UIContentSprite);

void UIContentSprite::Describe(Fields& fields) {
    fields("image", image, Required);
    fields("_contentLoader", _contentLoader);
}

void UIContentSprite::OnEnable() {
    if (!_isLoadFinished && !_loading.IsRunning()) _loading = Start(LoadSprite());
}

void UIContentSprite::Load(const ContentRef& reference) {
    if (!reference.IsAvailable() || reference == _lastReference) return;
    image->sprite = nullptr;
    image->color = Color::CLEAR;
    _lastReference = reference;
    _isLoadFinished = false;
    // Left running, the older load could finish last and cover the newer sprite.
    _loading.Stop();
    _loading = Start(LoadSprite());
}

Routine UIContentSprite::LoadSprite() {
    if (!_contentLoader) _contentLoader = GetNode().GetOrAdd<ContentLoader>();
    const ContentHandleOf<Sprite> handle = _contentLoader->LoadAsset<Sprite>(_lastReference, "icon");
    co_await handle.Done();
    if (handle.IsValid()) {
        image->sprite = handle.Result();
        image->color = Color::WHITE;
    }
    // Also set after a failure, so enabling does not try again and the image stays clear.
    _isLoadFinished = true;
}

}  // namespace vantrel
