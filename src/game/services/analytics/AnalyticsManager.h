#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// The game has no analytics service, so nothing is sent.
class AnalyticsManager : public Component {
public:
    static inline Ref<AnalyticsManager> Instance;

    void InitializeProperties() {}
    void TrackFtueStart() {}
    void TrackFtueComplete() {}

private:
    void OnCreate() override;
};

}  // namespace vantrel
