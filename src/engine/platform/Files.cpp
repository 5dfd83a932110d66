/*
 * Reads, replaces and removes files through plain POSIX calls, and throws `FileError` when one of
 * its main steps fails. New content goes into a temporary file beside the target, is synced and
 * then renamed over it, so that the target's name leads to the old bytes or the new ones. What a
 * stop leaves behind carries the suffix that `RemoveUnfinishedWrites` looks for. The one state
 * that outlives a call is the switch that simulates a full disk.
 */
#include "engine/platform/Files.h"

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel::Files {
namespace {

// The default for `error` is taken at the call, before formatting the message can disturb errno. A
// caller that has to clean up first, or that holds an error code instead, passes the number
// itself.
[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& path, int error = errno) {
    throw FileError(fmt::format("cannot {} {}: {}", action, path.string(), std::strerror(error)));
}

class Descriptor {
public:
    // The mode counts only with O_CREAT, and the process's umask still narrows it.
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
            // An interrupted call returns -1, which counts as nothing written and is tried again.
            // A short write goes on from where it stopped: of 10 bytes with 4 taken, the last 6
            // are offered next.
            if (written < 0 && errno != EINTR) return false;
            bytes.remove_prefix(std::max<ssize_t>(written, 0));
        }
        return true;
    }

private:
    int _number;
};

std::atomic<bool> isDiskFull = false;

constexpr std::string_view UNFINISHED = ".tmp";

[[noreturn]] void Refuse(const std::filesystem::path& path, std::string_view reason) {
    throw FileError(fmt::format("cannot read {}: {}", path.string(), reason));
}

// `Read` calls this on the path and again on the open descriptor, since the path may lead to
// another file by then.
void CheckRegular(const std::filesystem::path& path, const struct stat& status, size_t maxBytes) {
    if (!S_ISREG(status.st_mode)) Refuse(path, "it is not a regular file");
    if (static_cast<uint64_t>(status.st_size) > maxBytes)
        Refuse(path, fmt::format("it holds {} bytes, more than the {} expected", status.st_size, maxBytes));
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    // A bare name such as "save.json" has an empty parent, which can be neither created nor
    // opened, so the current folder stands in for it.
    return file.has_parent_path() ? file.parent_path() : ".";
}

/// A name beside the file that nothing has taken.
std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
    std::filesystem::path aside = file.string() + ".damaged";
    // The names tried are .damaged, .damaged2, .damaged3 and so on.
    for (int count = 2; access(aside.c_str(), F_OK) == 0; ++count)
        aside = fmt::format("{}.damaged{}", file.string(), count);
    return aside;
}

// A rename or an unlink changes the folder's entries and not the file's content, so syncing the
// file alone would not make the change last.
void SyncFolder(const std::filesystem::path& folder) {
    const Descriptor entries(folder, O_RDONLY | O_DIRECTORY);
    if (entries.IsOpen()) fsync(entries.Number());
}

void CreateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Fail("create the folder", folder, error.value());
}

}  // namespace

std::string Read(const std::filesystem::path& file, size_t maxBytes) {
    // Looked at before it is opened, since opening a device may already do something.
    struct stat status{};
    if (stat(file.c_str(), &status) != 0) Fail("read", file);
    CheckRegular(file, status, maxBytes);
    // Without O_NONBLOCK, a pipe that took the file's place in the meantime would hold the open until a writer came.
    const Descriptor source(file, O_RDONLY | O_NONBLOCK);
    if (!source.IsOpen()) Fail("read", file);
    if (fstat(source.Number(), &status) != 0) Fail("read", file);
    CheckRegular(file, status, maxBytes);

    std::string bytes;
    bytes.reserve(static_cast<size_t>(status.st_size));
    // The size only serves to reserve room. Reading goes on until the end is reached, because the
    // file may grow or shrink meanwhile, and the limit is tested after each chunk, so at most one
    // chunk is held beyond it.
    while (true) {
        char chunk[65536];
        const ssize_t count = read(source.Number(), chunk, sizeof chunk);
        if (count == 0) return bytes;
        if (count < 0 && errno != EINTR) Fail("read", file);
        bytes.append(chunk, std::max<ssize_t>(count, 0));
        if (bytes.size() > maxBytes) Refuse(file, "it grew beyond the size expected while it was read");
    }
}

void Write(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path folder = FolderOf(file);
    CreateFolder(folder);
    // This comes after the folder has been created, so a simulated full disk still leaves the
    // folder behind.
    if (isDiskFull) Fail("write", file, ENOSPC);

    // It lies in the target's own folder because a rename cannot cross file systems.
    const std::filesystem::path temporary = file.string() + std::string(UNFINISHED);
    const Descriptor target(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    // The sync has to come before the rename. Otherwise a power cut could leave the final name on
    // a file whose bytes never reached the disk.
    if (!target.IsOpen() || !target.WriteAll(bytes) || fsync(target.Number()) != 0 ||
        rename(temporary.c_str(), file.c_str()) != 0) {
        // Saved first, since the unlink may overwrite errno.
        const int error = errno;
        unlink(temporary.c_str());
        Fail("write", file, error);
    }

    // The rename is only on the disk once the folder is.
    SyncFolder(folder);
}

void Remove(const std::filesystem::path& file) {
    if (unlink(file.c_str()) != 0) {
        if (errno == ENOENT) return;
        Fail("remove", file);
    }
    SyncFolder(FolderOf(file));
}

std::vector<std::filesystem::path> RemoveUnfinishedWrites(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::vector<fs::path> removed;
    std::error_code error;
    // Links are not followed: only what this folder itself holds is the game's.
    std::vector<fs::path> found;
    // Paths are collected first and deleted afterwards, because deleting during the walk leaves it
    // open what the iterator still visits. An error, such as a missing folder, ends the walk, and
    // what was found until then is still deleted.
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error)) {
        std::error_code unknown;
        if (entry->is_regular_file(unknown) && entry->path().filename().string().ends_with(UNFINISHED))
            found.push_back(entry->path());
    }
    for (const fs::path& file : found) {
        if (unlink(file.c_str()) == 0) removed.push_back(file);
    }
    if (!removed.empty()) SyncFolder(folder);
    return removed;
}

void SimulateFullDisk(bool isFull) {
    isDiskFull = isFull;
}

std::filesystem::path MoveAside(const std::filesystem::path& file) {
    const std::filesystem::path aside = FreeAsideName(file);
    if (rename(file.c_str(), aside.c_str()) != 0) Fail("move aside", file);
    return aside;
}

std::filesystem::path CopyAside(const std::filesystem::path& file) {
    const std::filesystem::path aside = FreeAsideName(file);
    Write(aside, Read(file));
    return aside;
}

void PrepareFolder(const std::filesystem::path& folder) {
    CreateFolder(folder);
    // The process number keeps two running copies from using the same probe.
    const std::filesystem::path probe = folder / fmt::format(".probe{}", getpid());
    // The descriptor is a temporary that is closed once the condition has been evaluated, so the
    // probe is closed before it is unlinked.
    if (!Descriptor(probe, O_WRONLY | O_CREAT).IsOpen()) Fail("write to the folder", folder);
    unlink(probe.c_str());
}

bool IsPlainName(std::string_view name) {
    const auto isPlain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '_' ||
               c == '-' || c == '.';
    };
    // Refusing a leading dot rules out "." and "..", and a slash is not in the set, so the name
    // cannot lead out of its folder. "a..b" passes.
    return !name.empty() && name.size() <= 128 && name[0] != '.' && std::ranges::all_of(name, isPlain);
}

}  // namespace vantrel::Files
