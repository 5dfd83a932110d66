#pragma once

#include <string>

#include "backends/Answer.h"

namespace vantrel {

/// Asks the player, where the law wants it, whether adverts may be personalised, and remembers the answer.
/// An answer that fails gives the service's error code and, as its error, the message.
class ConsentService {
public:
    enum class Status { Unknown, NotRequired, Required, Obtained };

    virtual ~ConsentService() = default;

    virtual Answer<int> RequestInfoUpdate(bool isUnderAgeOfConsent) = 0;
    virtual Status GetStatus() const = 0;
    virtual bool IsFormAvailable() const = 0;
    virtual Answer<int> LoadForm() = 0;
    /// Done when the player has dismissed it.
    virtual Answer<int> ShowForm() = 0;
    /// Whether adverts may be personalised: the player agreed, or need not be asked.
    virtual bool HasConsent() const = 0;
};

}  // namespace vantrel
