/*
 * Converts height fields to and from bytes and samples the ground at a given place. Reading and
 * writing share one function, Transfer, which fixes the order of the data, so a change there
 * changes both directions at once. IsSound is checked after decoding and before encoding, and the
 * sampling methods rely on what it demands, because Grid::At does not check its indices. Places in
 * metres pass through Locate, which picks a cell and a share across it; the height then comes from
 * one triangle, while normals and layer weights are blended from four corners.
 */
#include "engine/render/terrain/HeightField.h"

#include "engine/content/ContentFiles.h"

namespace vantrel {
namespace {

constexpr std::string_view SIGNATURE = "VTERRAIN1";

class ByteWriter {
public:
    std::string bytes{SIGNATURE};

    // Copies the value's memory as it stands, so the layout of a type such as HeightField::Tree is
    // part of the file format, and reordering its members breaks existing files.
    template <class T>
    void Plain(const T& value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
    }
    template <class T>
    void List(const std::vector<T>& list) {
        Count(list);
        bytes.append(reinterpret_cast<const char*>(list.data()), list.size() * sizeof(T));
    }
    template <class T>
    void Count(const std::vector<T>& list) {
        Plain(static_cast<uint32_t>(list.size()));
    }
};

class ByteReader {
public:
    // Keeps views only, so the bytes and the name must outlive the reader.
    ByteReader(std::string_view bytes, std::string_view name) : _bytes(bytes), _name(name) {
        Check(Take(SIGNATURE.size()) == SIGNATURE);
    }

    template <class T>
    void Plain(T& value) {
        std::memcpy(&value, Take(sizeof(T)).data(), sizeof(T));
    }
    template <class T>
    void List(std::vector<T>& list) {
        Count(list);
        // An empty vector may have a null data pointer, which memcpy must not be given even for
        // zero bytes.
        if (!list.empty()) std::memcpy(list.data(), Take(list.size() * sizeof(T)).data(), list.size() * sizeof(T));
    }
    template <class T>
    void Count(std::vector<T>& list) {
        uint32_t count = 0;
        Plain(count);
        // Each element takes at least one byte of the file, so a larger count must be wrong, and
        // is refused before the resize. Whether the elements' bytes are all there is checked
        // later, by Take.
        Check(count <= _bytes.size());
        list.resize(count);
    }

    void Check(bool isSound) const {
        if (!isSound) throw DataError(fmt::format("{}: not a whole terrain file", _name));
    }

private:
    // The view that it returns points into the caller's bytes, and the next call continues behind
    // it.
    std::string_view Take(size_t count) {
        Check(count <= _bytes.size());
        const std::string_view taken = _bytes.substr(0, count);
        _bytes.remove_prefix(count);
        return taken;
    }

    std::string_view _bytes, _name;
};

/// The layout of the file, for both directions.
void Transfer(auto& file, auto& field) {
    const auto transferGrid = [&](auto& grid) {
        file.Plain(grid.side);
        file.List(grid.values);
    };
    file.Plain(field.size);
    transferGrid(field.heights);
    transferGrid(field.holes);
    // The count comes first because it makes a reader resize the vector, so that the loop below
    // has grids to fill.
    for (auto* grids : {&field.splats, &field.details}) {
        file.Count(*grids);
        for (auto& grid : *grids) transferGrid(grid);
    }
    file.Plain(field.shading.size);
    file.List(field.shading.pixels);
    file.List(field.trees);
}

// Negative sides are refused first, as the cast would turn them into huge numbers.
bool Fills(size_t count, Int2 size) {
    return size.x >= 0 && size.y >= 0 && count == static_cast<size_t>(size.x) * size.y;
}

// At least two heights a side means at least one cell, which keeps CellSize from dividing by zero.
// A splat may not be empty, so WeightAt has a texel to read.
bool IsSound(const HeightField& field) {
    const auto isSquare = [](const auto& grid) { return Fills(grid.values.size(), Int2(grid.side)); };
    const auto isLikeTheFirst = [&](const Grid<uint8_t>& splat) {
        return isSquare(splat) && !splat.empty() && splat.side == field.splats[0].side;
    };
    return IsFinite(field.size) && field.size.x > 0 && field.size.z > 0 && field.heights.side >= 2 &&
           isSquare(field.heights) && isSquare(field.holes) &&
           (field.holes.empty() || field.holes.side == field.CellCount()) &&
           std::ranges::all_of(field.heights.values, [](float height) { return std::isfinite(height); }) &&
           std::ranges::all_of(field.splats, isLikeTheFirst) && std::ranges::all_of(field.details, isSquare) &&
           Fills(field.shading.pixels.size(), field.shading.size);
}

/// The cell that holds a place, given in cells, and how far across it the place lies.
std::pair<Int2, Vec2> Locate(Vec2 place, int cellCount) {
    // The far edge belongs to the last cell: with 10 cells, place 10 gives cell 9 and share 1, and
    // so does place 12, while -2 gives cell 0 and share 0.
    const Int2 cell = glm::clamp(Int2(FloorToInt(place.x), FloorToInt(place.y)), 0, std::max(cellCount - 1, 0));
    return {cell, glm::clamp(place - Vec2(cell), 0.f, 1.f)};
}

// Reads one past the cell in both directions, so `at` must accept those indices.
template <class Function>
auto Blended(Int2 cell, Vec2 share, Function at) {
    return Mix(Mix(at(cell.x, cell.y), at(cell.x + 1, cell.y), share.x),
               Mix(at(cell.x, cell.y + 1), at(cell.x + 1, cell.y + 1), share.x), share.y);
}

}  // namespace

std::shared_ptr<HeightField> HeightField::Load(const std::string& path) {
    return Decode(ContentFiles::Read(path), path);
}

std::shared_ptr<HeightField> HeightField::Decode(std::string_view bytes, std::string_view name) {
    auto field = std::make_shared<HeightField>();
    ByteReader reader(bytes, name);
    Transfer(reader, *field);
    reader.Check(IsSound(*field));
    return field;
}

std::string HeightField::Encode() const {
    if (!IsSound(*this)) throw DataError("the grids of a height field do not fit together");
    ByteWriter writer;
    Transfer(writer, *this);
    // A member is not moved implicitly on return, so without the move the whole file would be
    // copied.
    return std::move(writer.bytes);
}

Vec3 HeightField::Point(int x, int z) const {
    x = Clamp(x, 0, CellCount());
    z = Clamp(z, 0, CellCount());
    const Vec2 place = Vec2(x, z) * CellSize();
    return {place.x, heights.At(x, z) * size.y, place.y};
}

Vec3 HeightField::PointNormal(int x, int z) const {
    // PointNormal relies on Point's clamping: at the border one neighbour is the point itself and
    // the slope is taken from one side. The order of the cross product, z before x, makes the
    // normal point up.
    return Normalize(Cross(Point(x, z + 1) - Point(x, z - 1), Point(x + 1, z) - Point(x - 1, z)));
}

float HeightField::HeightAt(Vec2 place) const {
    const auto [cell, share] = Locate(place / CellSize(), CellCount());
    const float right = heights.At(cell.x + 1, cell.y), ahead = heights.At(cell.x, cell.y + 1);
    // Negative on the near side of the diagonal and positive past it. Share (0.25, 0.5) gives
    // -0.25, so right, ahead and near weigh 0.25, 0.5 and 0.25; the three weights add up to 1 in
    // either triangle.
    const float beyond = share.x + share.y - 1;
    if (beyond <= 0) return size.y * (right * share.x + ahead * share.y - heights.At(cell.x, cell.y) * beyond);
    return size.y * (right * (1 - share.y) + ahead * (1 - share.x) + heights.At(cell.x + 1, cell.y + 1) * beyond);
}

Vec3 HeightField::NormalAt(Vec2 place) const {
    const auto [cell, share] = Locate(place / CellSize(), CellCount());
    return Normalize(Blended(cell, share, [&](int x, int z) { return PointNormal(x, z); }));
}

float HeightField::WeightAt(Vec2 place, size_t layer) const {
    // Without splats the first layer covers everything.
    if (layer >= splats.size()) return splats.empty() && layer == 0 ? 1 : 0;
    const Grid<uint8_t>& splat = splats[layer];
    const int last = splat.side - 1;
    // Texel values lie at texel centres, hence the half. With 4 texels over 100 m, 12.5 m gives 0,
    // the centre of the first. Four texels have three gaps, so `last` is the cell count.
    const auto [cell, share] = Locate(place / GroundPlane(size) * static_cast<float>(splat.side) - 0.5f, last);
    // The limit matters for a splat of one texel, where the cell's far corner would be index 1.
    return Blended(cell, share, [&](int x, int z) { return splat.At(std::min(x, last), std::min(z, last)) / 255.f; });
}

int HeightField::MainLayerAt(Vec2 place) const {
    size_t main = 0;
    for (size_t layer = 1; layer < splats.size(); ++layer) {
        // On equal weights the lower layer wins.
        if (WeightAt(place, layer) > WeightAt(place, main)) main = layer;
    }
    return static_cast<int>(main);
}

}  // namespace vantrel
