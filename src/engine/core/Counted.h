#pragma once

#include <atomic>

namespace vantrel {

/// Keeps count of the objects of `T` that are alive, so that what a program leaves behind can be seen.
///
///     class Node : public Counted<Node> { ... };
///     Node::LiveCount();
template <class T>
class Counted {
public:
    static int LiveCount() { return _live.load(std::memory_order_relaxed); }

protected:
    Counted() { _live.fetch_add(1, std::memory_order_relaxed); }
    Counted(const Counted&) : Counted() {}
    Counted& operator=(const Counted&) = default;
    ~Counted() { _live.fetch_sub(1, std::memory_order_relaxed); }

private:
    static inline std::atomic<int> _live = 0;
};

}  // namespace vantrel
