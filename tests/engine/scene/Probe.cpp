/*
 * Collects the callback entries of the test components in one static list and hands it out for
 * comparison.
 */
#include "tests/engine/scene/Probe.h"

#include "engine/core/Strings.h"

namespace vantrel {

REGISTER_TYPE(Probe);
REGISTER_TYPE(BusyProbe);
REGISTER_TYPE(MoveProbe);
REGISTER_TYPE(NeedyProbe);

std::string Probe::TakeDiary() {
    return Strings::Join(std::exchange(diary, {}), " ");
}

void Probe::Describe(Fields& fields) {
    fields("number", number);
    fields("node", node);
    fields("peer", peer);
    fields("calls", calls);
    fields.Method("SetNumber", this, &Probe::SetNumber);
}

void Probe::Note(const std::string& what) {
    diary.push_back(GetNode().Name() + "." + what);
    // Extracting takes the reaction out before running it, so a reaction that brings about the
    // same entry does not run again.
    if (const auto reaction = reactions.extract(diary.back())) reaction.mapped()(*this);
}

}  // namespace vantrel
