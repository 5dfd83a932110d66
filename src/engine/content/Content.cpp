/*
 * Turns references into shared load requests and settles them later in one sweep. `Content::Load`
 * answers from memory when it can, and otherwise queues a weak pointer to the request, which
 * `FinishPendingLoads` later turns into an asset or a failure. The queue keeps nothing alive, so a
 * request whose handles are all gone is dropped without a load.
 */
#include "engine/content/Content.h"

#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Log.h"

namespace vantrel {

struct ContentHandle::Request {
    std::string path;
    AssetKind kind;
    // Null while the request is pending, and also once it has failed or been released.
    std::shared_ptr<Asset> asset;
    bool isPending = true;
};

bool ContentRef::IsAvailable() const {
    return !empty() && ContentFiles::Exists(path);
}

void Codec<ContentRef>::Read(ContentRef& field, const Value& value, Reader& reader) {
    reader.Read(field.path, value);
    if (!field.empty() && reader.GetMode() == Reader::Authored) Content::onReferenceRead(field, value.source);
}

Value Codec<ContentRef>::Write(const ContentRef& field) {
    return field.path;
}

bool ContentHandle::IsDone() const {
    return !_request || !_request->isPending;
}

bool ContentHandle::IsValid() const {
    return _request && (_request->isPending || _request->asset);
}

// Acts on every copy of the handle, since they share the request. Clearing the flag also makes a
// later sweep pass it over.
void ContentHandle::Release() const {
    if (!_request) return;
    _request->isPending = false;
    _request->asset = nullptr;
}

Wait ContentHandle::Done() const {
    // The wait holds its own copy of the handle, so the request stays alive even if the caller
    // drops theirs.
    return Until([handle = *this] { return handle.IsDone(); });
}

std::shared_ptr<Asset> ContentHandle::Untyped() const {
    return _request ? _request->asset : nullptr;
}

ContentHandle Content::Load(const ContentRef& reference, const AssetKind& kind) {
    ContentHandle handle;
    if (reference.empty()) return handle;
    handle._request = std::make_shared<ContentHandle::Request>(reference.path, kind);
    // What is in memory already costs nothing to hand over, so its caller need not wait a frame for it.
    if (ContentFiles::Exists(reference.path)) {
        if (std::shared_ptr<Asset> resident = Assets::Resident(reference.path, kind)) {
            handle._request->asset = std::move(resident);
            handle._request->isPending = false;
            return handle;
        }
    }
    Pending().push_back(handle._request);
    return handle;
}

std::vector<std::weak_ptr<ContentHandle::Request>>& Content::Pending() {
    static std::vector<std::weak_ptr<ContentHandle::Request>> pending;
    return pending;
}

void Content::FinishPendingLoads() {
    // The list is taken out whole, so a load asked for during the sweep joins a new list and waits
    // for the next sweep.
    for (const auto& waiting : std::exchange(Pending(), {})) {
        const std::shared_ptr<ContentHandle::Request> request = waiting.lock();
        if (!request || !std::exchange(request->isPending, false)) continue;
        // Models and textures would load as stand-ins, and hide from the caller that their pack is not here.
        if (!ContentFiles::Exists(request->path)) {
            Log::Error("Cannot load {}: no such file", request->path);
            continue;
        }
        RunGuarded(nullptr, [&] { request->asset = Assets::Load(request->path, request->kind); });
    }
}

}  // namespace vantrel
