#pragma once

#include "engine/core/Event.h"

namespace vantrel {

class ISave;
class SavePlayer;

/// The arguments are the very objects that were saved.
class ISaveNotifier {
public:
    /// Only when the file was written.
    static inline Event<ISave&> onSave;
    /// Whether it was or not.
    static inline Event<SavePlayer&> onSavePlayer;
};

}  // namespace vantrel
