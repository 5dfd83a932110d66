#include "engine/platform/Files.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

namespace vantrel::Files {
namespace {

[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& path, int error = errno) {
    throw FileError(fmt::format("cannot {} {}: {}", action, path.string(), std::strerror(error)));
}

class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags) : _number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~Descriptor() {
        if (IsOpen()) close(_number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }

    bool WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(_number, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            bytes.remove_prefix(std::max<ssize_t>(written, 0));
        }
        return true;
    }

private:
    int _number;
};

void CreateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Fail("create the folder", folder, error.value());
}

}  // namespace

std::string Read(const std::filesystem::path& file) {
    const Descriptor source(file, O_RDONLY);
    if (!source.IsOpen()) Fail("read", file);

    std::string bytes;
    while (true) {
        char chunk[65536];
        const ssize_t count = read(source.Number(), chunk, sizeof chunk);
        if (count == 0) return bytes;
        if (count < 0 && errno != EINTR) Fail("read", file);
        bytes.append(chunk, std::max<ssize_t>(count, 0));
    }
}

void Write(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    CreateFolder(folder);

    const std::filesystem::path temporary = file.string() + ".tmp";
    const Descriptor target(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    if (!target.IsOpen() || !target.WriteAll(bytes) || fsync(target.Number()) != 0 ||
        rename(temporary.c_str(), file.c_str()) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        Fail("write", file, error);
    }

    // The rename is only on the disk once the folder is.
    const Descriptor entries(folder, O_RDONLY | O_DIRECTORY);
    if (entries.IsOpen()) fsync(entries.Number());
}

std::filesystem::path MoveAside(const std::filesystem::path& file) {
    std::filesystem::path aside = file.string() + ".damaged";
    for (int count = 2; access(aside.c_str(), F_OK) == 0; ++count)
        aside = fmt::format("{}.damaged{}", file.string(), count);
    if (rename(file.c_str(), aside.c_str()) != 0) Fail("move aside", file);
    return aside;
}

void PrepareFolder(const std::filesystem::path& folder) {
    CreateFolder(folder);
    const std::filesystem::path probe = folder / fmt::format(".probe{}", getpid());
    if (!Descriptor(probe, O_WRONLY | O_CREAT).IsOpen()) Fail("write to the folder", folder);
    unlink(probe.c_str());
}

bool IsPlainName(std::string_view name) {
    const auto isPlain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '_' ||
               c == '-' || c == '.';
    };
    return !name.empty() && name.size() <= 128 && name[0] != '.' && std::ranges::all_of(name, isPlain);
}

}  // namespace vantrel::Files
