#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/text/Languages.h"

namespace vantrel {

class Label;
class Sound;
class SoundSource;

/// Shows and sounds the last four counts before a start.
class UIRaceCountdown : public Component {
public:
    Ref<Node> root;
    Ref<SoundSource> fullAudioSource;  ///< A race's whole countdown from six. It plays when it is enabled.
    std::shared_ptr<Sound> readyAudioClip, goAudioClip;  ///< Of a drag race.
    Ref<Label> text;
    LocalizedText goText;  ///< Shown at the start, after the counts.

    void Describe(Fields& fields) override;

    void DoText(int count);

private:
    void OnEnable() override;
    void OnStart() override { root->SetActive(false); }

    void OnRaceCount(int count);
    void OnDragCount(int count);
};

}  // namespace vantrel
