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
    /// When a save could not be written after all the ones before it were. What it holds is kept in memory and
    /// written as soon as the disk allows; failures until then say nothing more.
    static inline Event<> onSaveFailed;
};

}  // namespace vantrel
