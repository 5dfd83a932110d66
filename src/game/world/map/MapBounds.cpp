/*
 * Fills in world bounds from the stage's atlas when the scene gives none.
 */
#include "game/world/map/MapBounds.h"

#include "game/world/stages/StageAtlas.h"

namespace vantrel {

REGISTER_TYPE(MapBounds);

void MapBounds::OnCreate() {
    const Ref<StageMap> stage = StageMap::For(GetNode());
    if (!bounds.IsEmpty() || !stage) return;
    const Rect& area = stage->atlas->mapArea;
    // The area's y becomes the world's z.
    bounds = {{area.min.x, 0, area.min.y}, {area.max.x, 0, area.max.y}};
}

}  // namespace vantrel
