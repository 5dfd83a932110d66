#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "engine/scene/Routine.h"

namespace vantrel {

/// Names an asset or a scene without loading it. Its file may lie in a pack that is not on the device.
struct ContentRef {
    std::string path;

    bool empty() const { return path.empty(); }
    /// Set, and in the built-in data or a mounted pack.
    bool IsAvailable() const;

    bool operator==(const ContentRef&) const = default;
};

/// Reports a reference that was read from an authored file to whoever checks that it leads somewhere.
DECLARE_CODEC(ContentRef);

/// One load. Copies stand for the same load. The asset is held until `Release`, or until the last copy is gone.
class ContentHandle {
public:
    /// Also true for a handle that failed, was released or never loaded anything.
    bool IsDone() const;
    /// Loading or loaded.
    bool IsValid() const;
    void Release() const;
    /// `co_await handle.Done()`.
    Wait Done() const;

protected:
    std::shared_ptr<Asset> Untyped() const;

private:
    friend class Content;
    struct Request;

    std::shared_ptr<Request> _request;
};

template <class T>
class ContentHandleOf : public ContentHandle {
public:
    /// Null unless it is done and valid.
    std::shared_ptr<T> Result() const { return std::static_pointer_cast<T>(Untyped()); }
};

/// The content catalogue: loads by reference that finish at the start of the next frame, or at once when the asset is
/// in memory already. A failure is logged.
class Content {
public:
    /// Raised for each reference read from an authored file, for the content check.
    static inline Event<const ContentRef&, Source> onReferenceRead;

    template <class T>
    static ContentHandleOf<T> Load(const ContentRef& reference) {
        return {Load(reference, AssetKind::Of<T>())};
    }

private:
    friend class Engine;

    static ContentHandle Load(const ContentRef& reference, const AssetKind& kind);
    static std::vector<std::weak_ptr<ContentHandle::Request>>& Pending();
    static void FinishPendingLoads();
};

}  // namespace vantrel
