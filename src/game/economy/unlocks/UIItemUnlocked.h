#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/economy/unlocks/ItemUnlockManager.h"

namespace vantrel {

class ContentLoader;
class ImageBox;
class Label;
class Mission;

/// Shows the unlock notices one at a time. During an event they wait, and come 2 s into free roam.
class UIItemUnlocked : public Component {
public:
    Ref<Node> root;  ///< Its animation ends in `OnAnimationFinished`.
    Ref<ImageBox> icon;
    Ref<Label> text;
    Ref<Node> loadingIconSpinner;
    Ref<ContentLoader> contentLoader;

    void Describe(Fields& fields) override;

    /// Drops the notices that were held back during a drive.
    static void ClearPendingQueue() { _pendingQueue.clear(); }
    void OnAnimationFinished() { root->SetActive(false); }

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnItemUnlockChanged(const ItemUnlock& notice);
    void OnMissionStarted(Mission& mission);
    Routine ReleasePending();
    Routine LoadIcon(ContentRef reference);

    static void Enqueue(std::vector<ItemUnlock>& queue, const ItemUnlock& notice);

    /// Kept across scene loads, for the notices of an event that end up in free roam.
    static inline std::vector<ItemUnlock> _pendingQueue;
    std::vector<ItemUnlock> _queue;
    bool _isHeldBack = false;
    RoutineHandle _loading;
};

}  // namespace vantrel
