/*
 * Three small components that derive their look anew each frame from public values, so a caller
 * just sets the value and needs no refresh call.
 */
#include "game/common/widgets/Indicators.h"

#include "engine/ui/Label.h"

namespace vantrel {

REGISTER_TYPE(UIBadgeIcon);
REGISTER_TYPE(LoadingSpinner);
REGISTER_TYPE(UIRemainingTimeText);

void UIBadgeIcon::Describe(Fields& fields) {
    fields("numNotifications", numNotifications);
    fields("root", root, Required);
    fields("text", text, Required);
}

void UIBadgeIcon::OnFrame() {
    root->SetActive(numNotifications > 0);
    if (numNotifications > 0) text->SetText(std::to_string(numNotifications));
}

void LoadingSpinner::Describe(Fields& fields) {
    fields("sides", sides);
    fields("duration", duration);
}

void LoadingSpinner::OnFrame() {
    const auto steps = static_cast<float>(sides);
    // With 12 sides and a turn of 1 second, 0.26 seconds gives 3.12, rounded to step 3, or 90
    // degrees. Late in the turn it rounds up to 12, a full turn that looks the same as step 0.
    const int step = RoundToInt(static_cast<float>(std::fmod(Time::Real(), duration)) / duration * steps);
    GetNode().SetLocalRotation(AroundAxis(-FORWARD, static_cast<float>(step) * 360 / steps));
}

void UIRemainingTimeText::Describe(Fields& fields) {
    fields("targetTime", targetTime);
    fields("text", text, Required);
}

void UIRemainingTimeText::OnFrame() {
    constexpr int MINUTE = 60, HOUR = 60 * MINUTE, DAY = 24 * HOUR;
    // A time that has passed stays at 0m 0s.
    const float remaining = std::max(targetTime - Time::Now(), 0.f);
    // In days and hours, 93784 seconds give 93784 / 86400 = 1 and 7384 / 3600 = 2, shown as 1d 2h;
    // what is left over is dropped.
    const auto show = [&](int large, char largeUnit, int small, char smallUnit) {
        const int seconds = FloorToInt(remaining);
        text->SetText(fmt::format("{}<size=90%>{}</size> {}<size=90%>{}</size>", seconds / large, largeUnit,
                                  seconds % large / small, smallUnit));
    };
    // Strictly more, so exactly one day still reads 24h 0m.
    if (remaining > DAY) return show(DAY, 'd', HOUR, 'h');
    if (remaining > HOUR) return show(HOUR, 'h', MINUTE, 'm');
    show(MINUTE, 'm', 1, 's');
}

}  // namespace vantrel
