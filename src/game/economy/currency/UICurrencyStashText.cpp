/*
 * Keeps a label in step with the stash of one currency. Enabling shows the present amount at once.
 * After that each currency event reads the stash again and counts from the previous target to the
 * new one, while a change of language redraws the last target in the new format.
 */
#include "game/economy/currency/UICurrencyStashText.h"

#include "engine/ui/Label.h"
#include "game/economy/currency/CurrencyData.h"
#include "game/economy/currency/CurrencyManager.h"

namespace vantrel {

REGISTER_TYPE(UICurrencyStashText);

void UICurrencyStashText::Describe(Fields& fields) {
    fields("data", data, Required);
    fields("text", text, Required);
}

void UICurrencyStashText::OnCreate() {
    text->SetText("");
}

void UICurrencyStashText::OnEnable() {
    _lastTarget = CurrencyManager::GetStashWithCurrencyIdent(data->ident);
    Show(_lastTarget);
    Listen(CurrencyManager::onCurrencyAdded, &UICurrencyStashText::OnStashChanged);
    Listen(CurrencyManager::onCurrencySpentSucceeded, &UICurrencyStashText::OnStashChanged);
    Listen(Languages::onChanged, [this] { Show(_lastTarget); });
}

void UICurrencyStashText::OnStashChanged() {
    const int target = CurrencyManager::GetStashWithCurrencyIdent(data->ident);
    // The running count has to stop first, or two routines would write to the same label. The new
    // count starts from the old one's target, not from the number on screen.
    StopRoutines();
    Start(Count(std::exchange(_lastTarget, target), target));
}

void UICurrencyStashText::Show(int quantity) {
    text->SetText(data->GetFormattedQuantity(quantity));
}

Routine UICurrencyStashText::Count(int from, int to) {
    // It takes a number of frames rather than a time, so that a slow device shows every step.
    const float duration = to > from ? 1 : 0.5f;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed = MoveTowards(elapsed, duration, Time::PHYSICS_STEP);
        // Mixed in double, because a float cannot hold every int above 16,777,216 and large
        // stashes would show wrong steps.
        Show(static_cast<int>(std::nearbyint(Mix<double>(from, to, elapsed / duration))));
        co_await NextFrame();
    }
}

}  // namespace vantrel
