#pragma once

#include "engine/content/Content.h"
#include "engine/scene/Component.h"

namespace vantrel {

class MixSnapshot;

/// Fades the mix to its snapshots whenever it is enabled.
class AudioSnapshotTransition : public Component {
public:
    std::vector<std::shared_ptr<MixSnapshot>> snapshots;
    float transitionTime = 0.1f;  ///< Seconds.

    void Describe(Fields& fields) override;
    void TransitionTo(const MixSnapshot& snapshot) const;

private:
    void OnEnable() override;
};

/// Adds to the transition beside it the snapshots of a template that may lie in a pack.
class AudioSnapshotTransitionDependency : public Component {
public:
    ContentRef asset;

    void Describe(Fields& fields) override;

private:
    void OnStart() override { Start(AppendSnapshots()); }
    Routine AppendSnapshots();
};

/// Brings the mix of a race in once the mission is ready.
class AudioSnapshotTransitionGame : public Component {
public:
    Ref<AudioSnapshotTransition> transition;  ///< Authored disabled.

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
};

}  // namespace vantrel
