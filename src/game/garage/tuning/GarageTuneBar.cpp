#include "game/garage/tuning/GarageTuneBar.h"

namespace vantrel {

REGISTER_TYPE(GarageTuneBar);

void GarageTuneBarOption::Describe(Fields& fields) {
    fields("type", type);
    fields("localizedHelp", localizedHelp);
    fields("extra", extra);
}

void GarageTuneBar::Describe(Fields& fields) {
    fields("options", options);
}

const GarageTuneBarOption* GarageTuneBar::GetOption(GarageTuneType type) const {
    const auto found = std::ranges::find(options, type, &GarageTuneBarOption::type);
    return found == options.end() ? nullptr : &*found;
}

}  // namespace vantrel
