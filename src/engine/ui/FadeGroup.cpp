/*
 * Exposes the fade fields to files, and tells the interface when the group is enabled or disabled;
 * changes to the fields are not reported here.
 */
#include "engine/ui/FadeGroup.h"

#include "engine/ui/Interface.h"

namespace vantrel {

REGISTER_TYPE(FadeGroup);

void FadeGroup::Describe(Fields& fields) {
    fields("alpha", alpha);
    fields("interactable", interactable);
    fields("takesTouches", takesTouches);
}

void FadeGroup::OnEnable() {
    Interface::Current().NoteStructureChanged();
}

void FadeGroup::OnDisable() {
    Interface::Current().NoteStructureChanged();
}

}  // namespace vantrel
