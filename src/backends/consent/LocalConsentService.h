#pragma once

#include <filesystem>
#include <optional>

#include "backends/consent/ConsentService.h"

namespace vantrel {

class Fields;

/// Asks where the region of the device is one of the settings' `consentRegions`, and keeps the answer in a file.
class LocalConsentService : public ConsentService {
public:
    enum ErrorCode { INTERNAL_ERROR = 1, NETWORK_ERROR = 2, FORM_UNAVAILABLE = 3 };

    explicit LocalConsentService(std::filesystem::path file);

    Answer<int> RequestInfoUpdate(bool isUnderAgeOfConsent) override;
    Status GetStatus() const override { return _status; }
    bool IsFormAvailable() const override { return _status == Status::Required || _status == Status::Obtained; }
    Answer<int> LoadForm() override;
    Answer<int> ShowForm() override;
    bool HasConsent() const override;

    bool IsFormShown() const { return _shownForm.has_value(); }
    /// The player's choice on the shown form.
    void Choose(bool accepts);

private:
    struct Choice {
        bool isAnswered = false;
        bool accepts = false;

        void Describe(Fields& fields);
    };

    std::filesystem::path _file;
    Choice _choice;
    Status _status = Status::Unknown;
    bool _isFormLoaded = false;
    std::optional<Answer<int>> _shownForm;
};

}  // namespace vantrel
