#pragma once

#include "engine/scene/Component.h"
#include "engine/text/Languages.h"
#include "game/garage/tuning/GarageTuneType.h"

namespace vantrel {

/// One menu of the tuning screen.
struct GarageTuneBarOption {
    GarageTuneType type = GarageTuneType::None;
    LocalizedText localizedHelp;
    std::string extra;

    void Describe(Fields& fields);
};

class GarageTuneBar : public Component {
public:
    std::vector<GarageTuneBarOption> options;

    void Describe(Fields& fields) override;

    /// The first of that type, or null.
    const GarageTuneBarOption* GetOption(GarageTuneType type) const;
};

}  // namespace vantrel
