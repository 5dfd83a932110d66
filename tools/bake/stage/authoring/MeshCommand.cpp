/*
 * Reads a .glb model, changes its meshes as the options ask and writes the result to another file.
 * Run loads the tree of nodes, Mend walks it and edits it in place, and the tree is written once
 * at the end. Without flags or a split, Mend changes nothing.
 */
#include "engine/platform/Files.h"
#include "engine/render/model/Model.h"
#include "tools/bake/stage/authoring/MeshUtils.h"
#include "tools/bake/stage/authoring/TerrainTools.h"
#include "tools/command/Command.h"

namespace vantrel {
namespace {

/// The baker's own meshes need none of this. It is for ground that was modelled elsewhere.
class MeshCommand : public Command {
public:
    void Declare(CommandLine& line) override {
        line.Option("file", _file, "The .glb file to read");
        line.Require("file");
        line.Option("--out", _output, "The .glb file to write");
        line.Require("--out");
        line.Flag("--normals", _renewsNormals, "Work the normals out anew");
        line.Flag("--fix-gaps", _fixesGaps, "Close the cracks between coarse and fine tiles");
        line.Flag("--uv2", _addsUv2, "Lay the second texture coordinates over the ground plane");
        line.Option("--split", _splits, "Cut each mesh of one material into this many");
    }

    int Run() override {
        ModelNode model = ReadGlb(Files::Read(_file), _file);
        Mend(model);
        Files::Write(_output, WriteGlb(model));
        return 0;
    }

private:
    void Mend(ModelNode& node) const {
        // Children go first, because the pieces that a split adds below become children too and
        // would otherwise be split again.
        for (ModelNode& child : node.children) Mend(child);
        if (!node.mesh) return;
        if (_renewsNormals) node.mesh = MeshUtils::MakeReadableMeshCopy(*node.mesh);
        if (_fixesGaps) TerrainMeshGapFix::FixOverlappingEdges(node.mesh.get());
        // Comes after the gap fix, which moves vertices, and before the split, so that the pieces
        // share one layout over the whole mesh.
        if (_addsUv2) MeshUtils::GenerateUV2ByPositionXZ(*node.mesh);
        // SplitMesh merges the parts of a mesh into one, so a node with several materials has to
        // stay whole.
        if (_splits <= 1 || node.materials.size() != 1) return;
        for (const std::shared_ptr<Mesh>& piece : MeshUtils::SplitMesh(node.mesh.get(), _splits)) {
            node.children.push_back({.name = piece->name, .mesh = piece, .materials = node.materials});
        }
        node.mesh = nullptr;
        node.materials.clear();
    }

    std::string _file, _output;
    bool _renewsNormals = false, _fixesGaps = false, _addsUv2 = false;
    int _splits = 1;
};

}  // namespace

REGISTER_COMMAND(MeshCommand, "vantrel-bake", "mesh", "Repairs and splits the meshes of a model");

}  // namespace vantrel
