#pragma once

#include <vector>

#include "engine/content/Content.h"
#include "engine/scene/Component.h"

namespace vantrel {

class SoundSource;

/// Plays the chosen mission's music once the mission is set up.
class MissionMusic : public Component {
public:
    Ref<SoundSource> source;
    std::vector<ContentRef> randomMusicClips;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnMissionInitialized();
    Routine Play(ContentRef track);
};

}  // namespace vantrel
