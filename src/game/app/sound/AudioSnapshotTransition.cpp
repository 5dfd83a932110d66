/*
 * Fades the audio mix to a list of snapshots when a component is enabled. The list can grow once a
 * template has loaded, and a mission's start can enable a waiting transition, which begins its
 * fades.
 */
#include "game/app/sound/AudioSnapshotTransition.h"

#include "engine/audio/Audio.h"
#include "engine/audio/MixSnapshot.h"
#include "engine/scene/Template.h"
#include "game/missions/MissionManager.h"

namespace vantrel {

REGISTER_TYPE(AudioSnapshotTransition);
REGISTER_TYPE(AudioSnapshotTransitionDependency);
REGISTER_TYPE(AudioSnapshotTransitionGame);

void AudioSnapshotTransition::Describe(Fields& fields) {
    fields("snapshots", snapshots);
    fields("transitionTime", transitionTime);
}

void AudioSnapshotTransition::OnEnable() {
    for (const std::shared_ptr<MixSnapshot>& snapshot : snapshots) TransitionTo(*snapshot);
}

void AudioSnapshotTransition::TransitionTo(const MixSnapshot& snapshot) const {
    Audio::FadeTo(snapshot, transitionTime);
}

void AudioSnapshotTransitionDependency::Describe(Fields& fields) {
    fields("asset", asset, Required);
}

Routine AudioSnapshotTransitionDependency::AppendSnapshots() {
    const ContentHandleOf<Template> handle = Content::Load<Template>(asset);
    co_await handle.Done();
    // Looked up after the wait, because the load takes time. With no transition here, a failed
    // load or a template without one, nothing is added.
    const Ref<AudioSnapshotTransition> own = Get<AudioSnapshotTransition>();
    const auto loaded = handle.IsValid() ? handle.Result()->Root().Get<AudioSnapshotTransition>() : nullptr;
    if (!own || !loaded) co_return;

    for (const std::shared_ptr<MixSnapshot>& snapshot : loaded->snapshots) {
        own->snapshots.push_back(snapshot);
        // An enabled transition has already run OnEnable with the shorter list, so the new
        // snapshot is faded to here. A disabled one picks it up at its next OnEnable.
        if (own->IsEnabled()) own->TransitionTo(*snapshot);
    }
}

void AudioSnapshotTransitionGame::Describe(Fields& fields) {
    fields("transition", transition, Required);
}

void AudioSnapshotTransitionGame::OnEnable() {
    Listen(MissionManager::onMissionInitialized, [this] { transition->SetEnabled(true); });
}

}  // namespace vantrel
