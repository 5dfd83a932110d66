/*
 * Enabling hides the children, then a routine walks through them and holds at each until its
 * players are done.
 */
#include "game/common/panels/TweeningAutoSequenceChildren.h"

#include "engine/anim/TweenPlayer.h"

namespace vantrel {

REGISTER_TYPE(TweeningAutoSequenceChildren);

void TweeningAutoSequenceChildren::OnEnable() {
    for (const Ref<Node>& child : GetNode().Children()) child->SetActive(false);
    Start(ShowInTurn());
}

Routine TweeningAutoSequenceChildren::ShowInTurn() {
    for (const Ref<Node>& child : GetNode().Children()) {
        if (!child) continue;
        child->SetActive(true);
        co_await NextFrame();
        co_await Until([&] {
            // A child that is destroyed during the wait, or that has no players, ends it instead
            // of blocking the ones after it.
            return !child || std::ranges::all_of(child->All<TweenPlayer>(),
                                                 [](const auto& player) { return player->IsFinished(); });
        });
        co_await NextFrame();
    }
}

}  // namespace vantrel
