/*
 * Decides from the region and a stored choice whether the player must be asked, and sees the form
 * through. The order is `RequestInfoUpdate`, `LoadForm`, `ShowForm`, then `Choose` from the form's
 * screen; each of the later ones depends on state that the one before has set. The answer of
 * `ShowForm` stays open in `_shownForm` until `Choose` finishes it.
 */
#include "backends/consent/LocalConsentService.h"

#include <algorithm>

#include "backends/Backends.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/data/Documents.h"
#include "engine/data/Fields.h"
#include "engine/platform/Files.h"

namespace vantrel {

using Call = BackendSettings::Call;

void LocalConsentService::Choice::Describe(Fields& fields) {
    fields("isAnswered", isAnswered);
    fields("accepts", accepts);
}

LocalConsentService::LocalConsentService(std::filesystem::path file) : _file(std::move(file)) {
    if (!std::filesystem::exists(_file)) return;
    try {
        ReadValue(_choice, ParseJson(Files::Read(_file), _file.string()), Reader::Stored);
    } catch (const std::exception& error) {
        // The player is asked again rather than taken to have agreed.
        Log::Warning("The consent answer could not be read: {}", error.what());
        // A read that fails midway may have filled part of the choice, so all of it is cleared.
        _choice = {};
    }
}

Answer<int> LocalConsentService::RequestInfoUpdate(bool) {
    Answer<int> answer;
    Backends::Defer(Call::UpdateConsent, [this, answer] {
        if (Backends::Settings().Fails(Call::UpdateConsent)) {
            answer.Set(NETWORK_ERROR);
            answer.Finish("The consent service could not be reached");
            return true;
        }
        const std::string region = Strings::ToUpper(Backends::Region());
        const std::vector<std::string>& regions = Backends::Settings().consentRegions;
        const bool isRequired =
            std::ranges::any_of(regions, [&](const auto& r) { return Strings::ToUpper(r) == region; });
        // The region goes first: outside the listed ones the status is `NotRequired` even with a
        // stored answer. Inside them a stored answer, whether yes or no, gives `Obtained`.
        _status = !isRequired ? Status::NotRequired : _choice.isAnswered ? Status::Obtained : Status::Required;
        answer.Finish();
        return true;
    });
    return answer;
}

Answer<int> LocalConsentService::LoadForm() {
    Answer<int> answer;
    Backends::Defer(Call::LoadConsentForm, [this, answer] {
        if (Backends::Settings().Fails(Call::LoadConsentForm) || !IsFormAvailable()) {
            answer.Set(FORM_UNAVAILABLE);
            answer.Finish("The consent form could not be loaded");
        } else {
            _isFormLoaded = true;
            answer.Finish();
        }
        return true;
    });
    return answer;
}

Answer<int> LocalConsentService::ShowForm() {
    Answer<int> answer;
    if (!_isFormLoaded || _shownForm) {
        answer.Set(INTERNAL_ERROR);
        answer.Finish(_shownForm ? "The consent form is already shown" : "The consent form is not loaded");
        return answer;
    }
    // One load serves one showing, and a second `ShowForm` before the step has run is turned away
    // as not loaded.
    _isFormLoaded = false;
    Backends::Defer(Call::ShowConsentForm, [this, answer] {
        if (Backends::Settings().Fails(Call::ShowConsentForm)) {
            answer.Set(INTERNAL_ERROR);
            answer.Finish("The consent form could not be shown");
        } else {
            _shownForm = answer;
        }
        return true;
    });
    return answer;
}

bool LocalConsentService::HasConsent() const {
    // A stored yes does not count while the status is still `Unknown`, so this is false until
    // `RequestInfoUpdate` has gone through.
    return _status == Status::NotRequired || (_status == Status::Obtained && _choice.accepts);
}

void LocalConsentService::Choose(bool accepts) {
    if (!_shownForm) return;
    _choice = {true, accepts};
    _status = Status::Obtained;
    try {
        // Choice and status are set before this, so a failed write leaves them in force for this
        // run.
        Files::Write(_file, ToJson(WriteValue(_choice)));
    } catch (const std::exception& error) {
        Log::Warning("The consent answer could not be kept: {}", error.what());
    }
    // Emptied before `Finish`, whose callback may ask at once whether a form is shown, or load the
    // next one.
    const Answer<int> form = *std::exchange(_shownForm, std::nullopt);
    form.Finish();
}

}  // namespace vantrel
