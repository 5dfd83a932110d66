#include "kit/minimap/MiniMapEntity.h"

namespace vantrel {

REGISTER_TYPE(MiniMapEntity);

void MiniMapEntity::Describe(Fields& fields) {
    fields("icon", icon);
    fields("color", color);
}

void MiniMapEntity::SetShown(bool isShown) {
    GetNode().SetActive(isShown);
    if (iconInstance) iconInstance->SetActive(isShown);
}

}  // namespace vantrel
