/*
 * Sorts a scene's props into a square grid on the ground and shows only the cells near the game
 * camera. CreateContainers measures the props, makes the cells and fills them; when a cell starts,
 * it moves its props under a root node that can be switched as one. OnFrame then finds the
 * camera's cell and sets the visibility of the others by their distance from it. GetIndices serves
 * both the filling and the lookup, so the bounds, counts and order of the containers must stay as
 * they were built.
 */
#include "game/world/scenery/StageCulling.h"

#include "engine/scene/Scenes.h"
#include "game/missions/MissionManager.h"
#include "game/world/cameras/GameCamera.h"
#include "game/world/scenery/StagePropDisabler.h"

namespace vantrel {
namespace {

/// Metres around the outermost props.
constexpr float MARGIN = 1;

}  // namespace

REGISTER_TYPE(StageCullingObject);
REGISTER_TYPE(StageCullingContainer);
REGISTER_TYPE(StageCullingSystem);

void StageCullingContainer::Describe(Fields& fields) {
    fields("size", size);
    fields("objects", objects);
}

void StageCullingContainer::SetVisible(bool isVisible) {
    if (_root && _root->IsActiveSelf() != isVisible) _root->SetActive(isVisible);
}

void StageCullingContainer::OnStart() {
    // The root is switched and not the cell's own node, so the cell itself stays active while its
    // props are hidden.
    _root = Node::Create("Root", GetNode());
    for (const Ref<StageCullingObject>& object : objects) {
        if (object) object->GetNode().SetParent(_root);
    }
}

void StageCullingSystem::Describe(Fields& fields) {
    fields("containerSize", containerSize);
    fields("minX", minX);
    fields("maxX", maxX);
    fields("minZ", minZ);
    fields("maxZ", maxZ);
    fields("countX", countX);
    fields("countZ", countZ);
    fields("containers", containers);
}

std::vector<Ref<StageCullingObject>> StageCullingSystem::FindProps() const {
    std::vector<Ref<StageCullingObject>> props = Scenes::FindAll<StageCullingObject>();
    // The search covers other scenes too, so their props are dropped. Those below a
    // StagePropDisabler stay there, because a new parent would take them out of its control.
    std::erase_if(props, [&](const Ref<StageCullingObject>& prop) {
        return prop->GetNode().GetScene() != GetNode().GetScene() || prop->GetNode().InParents<StagePropDisabler>();
    });
    return props;
}

void StageCullingSystem::CreateContainers() {
    for (const Ref<Node>& child : GetNode().Children()) child->DestroyNow();
    containers.clear();
    // If there are no props the grid stays 0 by 0, and GetIndices finds each position outside it.
    countX = countZ = 0;
    const std::vector<Ref<StageCullingObject>> props = FindProps();
    if (props.empty() || containerSize <= 0) return;

    Bounds extent;
    for (const Ref<StageCullingObject>& prop : props) extent.Include(prop->GetNode().Position());
    // The margin keeps the outermost props off the upper edge, where they would fall outside the
    // grid, and gives a lone prop a cell.
    extent = extent.Grown(MARGIN);
    minX = extent.min.x;
    maxX = extent.max.x;
    minZ = extent.min.z;
    maxZ = extent.max.z;
    // Props from x = 0 to 700 give bounds of -1 and 701, and 702 / 300 rounds up to 3 cells.
    countX = CeilToInt((maxX - minX) / containerSize);
    countZ = CeilToInt((maxZ - minZ) / containerSize);

    for (int i = 0; i < countX; ++i) {
        for (int j = 0; j < countZ; ++j) {
            Node& cell = Node::Create(fmt::format("CullingContainer_{}_{}", i, j), GetNode());
            cell.SetPosition(Flatten(extent.min + (Vec3(i, 0, j) + 0.5f) * containerSize));
            containers.emplace_back(cell.Add<StageCullingContainer>())->size = containerSize;
        }
    }
    for (const Ref<StageCullingObject>& prop : props) {
        // Cells were added with z running fastest: with countZ = 2, cell (2, 1) is container 5.
        // OnFrame undoes this with 5 / 2 = 2 and 5 % 2 = 1.
        if (const auto cell = GetIndices(GroundPlane(prop->GetNode().Position())))
            containers[cell->x * countZ + cell->y]->AddObject(prop);
    }
    for (const Ref<StageCullingContainer>& cell : containers) cell->GetNode().SetActive(!cell->objects.empty());
}

void StageCullingSystem::RemoveInvalidCullingObjects() {
    size_t removed = 0;
    for (const Ref<StageCullingContainer>& cell : containers) {
        // Only the empty references go; the cells and their order stay, since the index of a cell
        // gives its place.
        if (cell) removed += std::erase_if(cell->objects, [](const Ref<StageCullingObject>& prop) { return !prop; });
    }
    Log::Info("StageCullingSystem: se han eliminado {} StageCullingObject nulos o erróneos.", removed);
}

std::optional<Int2> StageCullingSystem::GetIndices(Vec2 positionXZ) const {
    const Int2 cell{FloorToInt((positionXZ.x - minX) / containerSize),
                    FloorToInt((positionXZ.y - minZ) / containerSize)};
    if (cell.x < 0 || cell.y < 0 || cell.x >= countX || cell.y >= countZ) return std::nullopt;
    return cell;
}

void StageCullingSystem::OnEnable() {
    Listen(MissionManager::onMissionInitialized, [this] { _isInitialized = true; });
}

void StageCullingSystem::OnStart() {
    if (containers.empty()) CreateContainers();
}

void StageCullingSystem::OnFrame() {
    if (!_isInitialized || !GameCamera::instance) return;
    const std::optional<Int2> centre = GetIndices(GroundPlane(GameCamera::instance->GetNode().Position()));
    // Outside the grid the cells keep the visibility they had last.
    if (!centre) return;
    for (int index = 0; index < static_cast<int>(containers.size()); ++index) {
        // A centre exists only when countZ is above 0, so the division holds. Diagonal neighbours
        // count as near; a camera in a corner cell leaves at most four cells visible.
        const Int2 away = glm::abs(Int2(index / countZ, index % countZ) - *centre);
        if (containers[index]) containers[index]->SetVisible(away.x <= 1 && away.y <= 1);
    }
}

}  // namespace vantrel
