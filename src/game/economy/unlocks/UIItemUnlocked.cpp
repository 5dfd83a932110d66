/*
 * Shows unlock notices one after another, each with its text and an icon that loads in the
 * background. Notices go to _queue, or to the static _pendingQueue while a mission holds them
 * back. OnFrame takes the next one once the animation has hidden root.
 */
#include "game/economy/unlocks/UIItemUnlocked.h"

#include "engine/ui/ImageBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/common/ContentLoader.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"

namespace vantrel {

REGISTER_TYPE(UIItemUnlocked);

void UIItemUnlocked::Describe(Fields& fields) {
    fields("root", root, Required);
    fields("icon", icon, Required);
    fields("text", text, Required);
    fields("loadingIconSpinner", loadingIconSpinner, Required);
    fields("contentLoader", contentLoader);
    fields.Method("OnAnimationFinished", this, &UIItemUnlocked::OnAnimationFinished);
}

void UIItemUnlocked::OnEnable() {
    Listen(MissionManager::onMissionStarted, &UIItemUnlocked::OnMissionStarted);
    Listen(ItemUnlockManager::onItemUnlockChanged, &UIItemUnlocked::OnItemUnlockChanged);
}

// A later notice for the same car replaces the queued one and keeps its place, so outdated star
// counts are not shown.
void UIItemUnlocked::Enqueue(std::vector<ItemUnlock>& queue, const ItemUnlock& notice) {
    const auto same = std::find_if(queue.begin(), queue.end(),
                                   [&](const ItemUnlock& queued) { return queued.ident == notice.ident; });
    if (same != queue.end()) {
        *same = notice;
    } else {
        queue.push_back(notice);
    }
}

void UIItemUnlocked::OnItemUnlockChanged(const ItemUnlock& notice) {
    if (notice.showInScreen()) Enqueue(_isHeldBack ? _pendingQueue : _queue, notice);
}

void UIItemUnlocked::OnMissionStarted(Mission& mission) {
    // Set by the latest mission to start; a mission that allows other markers also releases what
    // was held back.
    _isHeldBack = !mission.IsOtherMissionMarkersAllowed();
    if (!_isHeldBack) Start(ReleasePending());
}

Routine UIItemUnlocked::ReleasePending() {
    co_await Seconds(2);
    // Added behind the notices already waiting, so those come first.
    _queue.insert(_queue.end(), _pendingQueue.begin(), _pendingQueue.end());
    _pendingQueue.clear();
}

void UIItemUnlocked::OnFrame() {
    if (root->IsActiveSelf() || _queue.empty()) return;
    // Copied, because the erase below destroys the queued element.
    const ItemUnlock notice = _queue.front();
    _queue.erase(_queue.begin());
    text->SetText(notice.description);
    // Stops an earlier load that may still be running, which could otherwise put the last notice's
    // icon beside this text.
    _loading.Stop();
    _loading = Start(LoadIcon(notice.icon));
    root->SetActive(true);
}

Routine UIItemUnlocked::LoadIcon(ContentRef reference) {
    loadingIconSpinner->SetActive(true);
    // Hides the picture of the previous notice until the new one has arrived.
    icon->SetEnabled(false);
    // The loader is an optional field, so one is found or added on first use and then kept.
    if (!contentLoader) contentLoader = GetNode().GetOrAdd<ContentLoader>();
    const ContentHandleOf<Sprite> handle = contentLoader->LoadAsset<Sprite>(reference, "icon");
    co_await handle.Done();
    // One that does not come leaves the spinner turning beside the text.
    if (!handle.IsValid()) co_return;
    icon->sprite = handle.Result();
    icon->SetEnabled(true);
    loadingIconSpinner->SetActive(false);
}

}  // namespace vantrel
