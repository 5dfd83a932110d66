/*
 * Stores render passes until `Drain` executes them in the order they were added. `Add` takes hold
 * of what a pass points to, so that it can outlive the frame that made it, and `DropUnseen`
 * discards passes whose result nobody would see.
 */
#include "engine/render/frame/Backlog.h"

#include "engine/render/assets/Material.h"
#include "engine/render/assets/Mesh.h"

namespace vantrel {

void Backlog::Add(Pass pass, const ShaderValues& globals) {
    Entry entry{std::move(pass), {}, globals};
    // The entry does not own its target: once everyone else has let go of it, its passes are
    // dropped.
    entry.target = std::exchange(entry.pass.target, nullptr);
    entry.Keep(entry.pass.items);
    if (entry.pass.shadowMap) entry.Keep(entry.pass.shadowMap->casters);
    // A pass without items draws nothing that could read the global textures.
    if (!entry.pass.items.empty()) entry.NoteSources(globals);
    _entries.push_back(std::move(entry));

    // Waiting until the list has doubled keeps the scans rare: after one that left 20 entries, the
    // next comes at 57.
    if (_entries.size() > 2 * _sizeAfterDropping + 16) DropUnseen();
}

void Backlog::Drain(const std::function<void(const Pass&, const ShaderValues&)>& execute) {
    DropUnseen();
    // The list is emptied first, so `execute` may add passes without disturbing this loop.
    for (Entry& entry : std::exchange(_entries, {})) {
        entry.pass.target = entry.target.lock();
        if (entry.pass.target) execute(entry.pass, entry.globals);
    }
    _sizeAfterDropping = 0;
}

void Backlog::Entry::Keep(std::vector<DrawItem>& items) {
    const auto hold = [&](auto pointer) {
        kept.push_back(pointer);
        return pointer.get();
    };
    std::map<const Material*, const Material*> copies;
    for (DrawItem& item : items) {
        // Each material is copied once per list, with its values as they are now, and items that
        // shared it share the copy.
        const Material*& copy = copies[item.material];
        if (!copy) {
            copy = hold(item.material->Copy());
            NoteSources(copy->values);
        }
        item.material = copy;

        // A mesh with a shared owner is kept alive without copying its vertices; any other is
        // copied.
        const std::shared_ptr<const Mesh> shared = item.mesh->weak_from_this().lock();
        item.mesh = hold(shared ? shared : std::make_shared<const Mesh>(*item.mesh));
        if (item.overrides) {
            item.overrides = hold(std::make_shared<ShaderValues>(*item.overrides));
            NoteSources(*item.overrides);
        }
        if (!item.instances.empty()) {
            item.instances = *hold(std::make_shared<std::vector<Mat4>>(item.instances.begin(), item.instances.end()));
        }
    }
}

void Backlog::Entry::NoteSources(const ShaderValues& values) {
    for (const auto& [name, content] : values.Entries()) {
        if (const auto* texture = std::get_if<std::shared_ptr<Texture>>(&content)) sources.push_back(texture->get());
    }
}

void Backlog::DropUnseen() {
    // Going backwards: the targets that will be covered before anything reads them.
    std::set<const Texture*> covered;
    std::vector<Entry> needed;
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
        const Texture* target = entry->target.lock().get();
        if (!target || covered.contains(target)) continue;
        // The target is inserted before the sources are erased, so a pass that reads its own
        // target keeps the earlier ones that drew into it.
        if (entry->pass.isCovering) covered.insert(target);
        for (const Texture* source : entry->sources) covered.erase(source);
        needed.push_back(std::move(*entry));
    }
    std::ranges::reverse(needed);
    _entries = std::move(needed);
    _sizeAfterDropping = _entries.size();
}

}  // namespace vantrel
