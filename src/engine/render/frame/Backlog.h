#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/frame/Pass.h"

namespace vantrel {

/// Passes into render targets that were asked for while nothing was being shown. They wait here, with copies of their
/// materials, until a picture needs them, so that a run which draws nothing needs no device. Those whose result can no
/// longer be seen are dropped on the way.
class Backlog {
public:
    void Add(Pass pass, const ShaderValues& globals);
    /// Hands over the passes in order, and forgets them.
    void Drain(const std::function<void(const Pass&, const ShaderValues& globals)>& execute);

    size_t Size() const { return _entries.size(); }

private:
    struct Entry {
        Pass pass;  ///< Without its target, which the backlog does not keep alive.
        std::weak_ptr<RenderTarget> target;
        ShaderValues globals;
        std::vector<std::shared_ptr<const void>> kept;
        std::vector<const Texture*> sources;

        void Keep(std::vector<DrawItem>& items);
        void NoteSources(const ShaderValues& values);
    };

    void DropUnseen();

    std::vector<Entry> _entries;
    size_t _sizeAfterDropping = 0;
};

}  // namespace vantrel
