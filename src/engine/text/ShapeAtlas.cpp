/*
 * Draws shapes as distance fields into one shared texture and remembers where each went. `Find`
 * calls `makeContours` just for shapes it does not hold yet, then `Add` measures and draws them in
 * a place from `Allocate`. When the texture is full, everything is dropped, a new texture begins
 * and the generation goes up, so entries handed out earlier no longer apply.
 */
#include "engine/text/ShapeAtlas.h"

#include "engine/render/assets/Texture.h"

namespace vantrel {

REGISTER_SYSTEM(ShapeAtlas);

namespace {

constexpr float COARSE_TEXELS_PER_EM = 56;
constexpr float FINE_TEXELS_PER_EM = 140;
constexpr float FINE_ABOVE_PIXELS_PER_EM = 90;
constexpr int SOLID_SIZE = 4;
constexpr int SHELF_STEP = 16;

}  // namespace

ShapeAtlas::Entry ShapeAtlas::Find(uint64_t shapeId, float pixelsPerEm, const std::function<Contours()>& makeContours) {
    // A shape can be held twice, coarse and fine. At exactly 90 pixels per em it is still coarse.
    const std::pair key(shapeId, pixelsPerEm > FINE_ABOVE_PIXELS_PER_EM);
    if (const auto found = _entries.find(key); found != _entries.end()) return found->second;
    if (!_texture) Clear();
    const Entry entry = Add(makeContours(), key.second ? FINE_TEXELS_PER_EM : COARSE_TEXELS_PER_EM);
    // Stored after `Add`, which may have cleared all entries to make room.
    return _entries[key] = entry;
}

const std::shared_ptr<ByteTexture>& ShapeAtlas::GetTexture() {
    if (!_texture) Clear();
    return _texture;
}

void ShapeAtlas::Clear() {
    _texture = std::make_shared<ByteTexture>(Int2(SIZE));
    for (int y = 0; y < SOLID_SIZE; ++y) std::fill_n(&_texture->bytes[static_cast<size_t>(y) * SIZE], SOLID_SIZE, 255);
    // The first shelf starts with 8 texels taken: the solid block of 4 and a gap of 4.
    _shelves = {{0, SHELF_STEP, 2 * SOLID_SIZE}};
    _entries.clear();
}

ShapeAtlas::Entry ShapeAtlas::Add(Contours contours, float texelsPerEm) {
    const Rect box = contours.Box();
    // A shape without area, such as a space, takes no room.
    if (box.IsEmpty()) return {};

    const float reach = REACH * texelsPerEm;
    // Leaves room for the falloff and half a texel on each side.
    const Vec2 origin = box.min * texelsPerEm - reach - 0.5f;
    const Int2 size = glm::min(Int2(glm::ceil(box.Size() * texelsPerEm + 2 * reach + 1.f)), SIZE / 2);
    contours.Transform(Vec2(texelsPerEm), -origin);
    const std::vector<float> distances = contours.Distances(size, reach);

    // This may replace the texture, so it has to come before the writing.
    const Int2 corner = Allocate(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // The edge lies at 0.5: with a reach of 8, a distance of 4 inside gives 0.75, stored
            // as 191.
            const float level = 0.5f + distances[y * size.x + x] / (2 * reach);
            _texture->bytes[(corner.y + y) * SIZE + corner.x + x] =
                static_cast<uint8_t>(std::lrint(Saturate(level) * 255));
        }
    }
    _texture->MarkRowsChanged(corner.y, size.y);
    return {{origin / texelsPerEm, (origin + Vec2(size)) / texelsPerEm},
            {Vec2(corner) / Vec2(SIZE), Vec2(corner + size) / Vec2(SIZE)}};
}

Int2 ShapeAtlas::Allocate(Int2 size) {
    // Rounds up to a full step, 17 to 32 for example, so that shapes of similar height share
    // shelves.
    const int height = (size.y + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : _shelves) {
        if (shelf.height == height && shelf.usedWidth + size.x <= SIZE) {
            return {std::exchange(shelf.usedWidth, shelf.usedWidth + size.x), shelf.y};
        }
    }
    // New shelves go below the last one. `Clear` leaves one shelf in the list, so `back` is valid
    // afterwards too.
    if (_shelves.back().y + _shelves.back().height + height > SIZE) {
        Clear();
        ++_generation;
    }
    _shelves.push_back({_shelves.back().y + _shelves.back().height, height, size.x});
    return {0, _shelves.back().y};
}

}  // namespace vantrel
