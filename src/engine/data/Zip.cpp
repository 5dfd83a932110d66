/*
 * Writes zip archives in memory and checks them. Pack deflates each file into an entry, notes it
 * in an index, and puts the index and an end record after the entries. Verify goes the other way:
 * it finds the end record, follows it to the index, and checks each entry that the index lists.
 * Its field reads go through Archive::Slice, which throws when a range leaves the archive.
 */
#include "engine/data/Zip.h"

#include <fmt/core.h>

#define ZLIB_CONST
#include <zlib.h>

#include "engine/data/Value.h"

namespace vantrel::Zip {
namespace {

constexpr uint32_t ENTRY_MARK = 0x04034B50, INDEX_MARK = 0x02014B50, END_MARK = 0x06054B50;
constexpr size_t ENTRY_SIZE = 30, INDEX_SIZE = 46, END_SIZE = 22;
constexpr uint32_t VERSION = 20, STORED = 0, DEFLATED = 8, FIRST_OF_JANUARY_1980 = 0x21;

const Bytef* Bytes(std::string_view text) {
    return reinterpret_cast<const Bytef*>(text.data());
}

/// Little-endian numbers, each with its width in bytes.
std::string Encode(std::initializer_list<std::pair<size_t, int>> numbers) {
    std::string bytes;
    for (const auto& [number, width] : numbers) {
        // Lowest byte first: 300 in two bytes becomes 2C 01.
        for (int i = 0; i < width; ++i) bytes.push_back(static_cast<char>(number >> 8 * i));
    }
    return bytes;
}

std::string Deflate(std::string_view bytes) {
    uLongf size = compressBound(bytes.size());
    std::string wrapped(size, 0);
    compress2(reinterpret_cast<Bytef*>(wrapped.data()), &size, Bytes(bytes), bytes.size(), Z_BEST_SPEED);

    // An archive holds the stream without zlib's two-byte header and four-byte checksum.
    return wrapped.substr(2, size - 6);
}

bool InflatesTo(std::string_view packed, uint32_t size, uint32_t checksum) {
    z_stream stream{.next_in = Bytes(packed), .avail_in = static_cast<uInt>(packed.size())};
    // Negative window bits make zlib expect a raw stream, without the header and checksum that
    // Deflate cuts off.
    int status = inflateInit2(&stream, -MAX_WBITS);
    uLong found = 0;
    // Stops once more than the stated size has come out, so a false size costs at most one extra
    // chunk. The output is only counted and checksummed, never kept. Input that is cut short ends
    // the loop with a status other than Z_STREAM_END.
    while (status == Z_OK && stream.total_out <= size) {
        Bytef chunk[16384];
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        found = crc32(found, chunk, sizeof chunk - stream.avail_out);
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END && stream.total_out == size && found == checksum;
}

struct Archive {
    std::string_view bytes;
    Source source;

    void Require(bool condition, std::string_view problem = "the archive is damaged or cut short") const {
        if (!condition) throw DataError(source, problem);
    }

    std::string_view Slice(size_t at, size_t size) const {
        // Compares by subtraction, since at + size could wrap around and seem to fit.
        Require(at <= bytes.size() && size <= bytes.size() - at);
        return bytes.substr(at, size);
    }

    uint32_t Number(size_t at, int width) const {
        uint32_t number = 0;
        for (int i = 0; i < width; ++i) number |= uint32_t{Bytes(Slice(at, width))[i]} << 8 * i;
        return number;
    }

    /// Returns the place of the next entry of the index.
    size_t VerifyEntry(size_t index) const {
        const size_t entry = Number(index + 42, 4);
        Require(Number(index, 4) == INDEX_MARK && Number(entry, 4) == ENTRY_MARK);
        const std::string_view name = Slice(index + INDEX_SIZE, Number(index + 28, 2));
        // The entry and the index must agree on the name.
        Require(Slice(entry + ENTRY_SIZE, Number(entry + 26, 2)) == name);

        const uint32_t method = Number(index + 10, 2), checksum = Number(index + 16, 4), size = Number(index + 24, 4);
        // The packed size comes from the index, but the length of the extra field from the entry
        // itself, as the two places may carry different extras.
        const std::string_view packed =
            Slice(entry + ENTRY_SIZE + name.size() + Number(entry + 28, 2), Number(index + 20, 4));
        const bool isWhole = method == STORED ? crc32_z(0, Bytes(packed), packed.size()) == checksum
                                              : method == DEFLATED && InflatesTo(packed, size, checksum);
        Require(isWhole, fmt::format("'{}' is damaged", name));
        // Skips the record's name, extra field and comment. A five-letter name with neither of the
        // others moves on by 51 bytes.
        return index + INDEX_SIZE + name.size() + Number(index + 30, 2) + Number(index + 32, 2);
    }
};

}  // namespace

std::string Pack(const std::map<std::string, std::string>& files) {
    std::string entries, index;
    for (const auto& [path, bytes] : files) {
        const std::string packed = Deflate(bytes);
        // These 26 bytes are the same in both records: with the mark they make the entry's 30, and
        // with the index's further fields its 46.
        const std::string facts =
            Encode({{VERSION, 2}, {0, 2}, {DEFLATED, 2}, {0, 2}, {FIRST_OF_JANUARY_1980, 2}}) +
            Encode({{crc32_z(0, Bytes(bytes), bytes.size()), 4}, {packed.size(), 4}, {bytes.size(), 4}}) +
            Encode({{path.size(), 2}, {0, 2}});
        // Must come before the entry is appended, because entries.size() is still the place where
        // this entry will start.
        index += Encode({{INDEX_MARK, 4}, {VERSION, 2}}) + facts + Encode({{0, 6}, {0, 4}, {entries.size(), 4}}) + path;
        entries += Encode({{ENTRY_MARK, 4}}) + facts + path + packed;
    }
    return entries + index + Encode({{END_MARK, 4}, {0, 4}, {files.size(), 2}, {files.size(), 2}}) +
           Encode({{index.size(), 4}, {entries.size(), 4}, {0, 2}});
}

void Verify(std::string_view bytes, std::string_view file) {
    const Archive archive{bytes, Source::InFile(file)};
    const size_t end = bytes.rfind(Encode({{END_MARK, 4}}));
    // With no end mark, end is npos, and Slice rejects it.
    archive.Slice(end, END_SIZE);

    size_t index = archive.Number(end + 16, 4);
    for (uint32_t left = archive.Number(end + 10, 2); left > 0; --left) index = archive.VerifyEntry(index);
    // The walk must land exactly on the end record, or the count and the index disagree.
    archive.Require(index == end);
}

}  // namespace vantrel::Zip
