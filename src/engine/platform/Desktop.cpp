/*
 * Answers from Linux and the environment what the engine asks about its machine: the time, the
 * user's folders, the device and its network. `DescribeDevice` gathers most of it through the
 * small helpers above it, which turn missing variables and unreadable files into empty text or a
 * default. `HasRouteOut` works on the text of the routing tables, so it reads no files itself.
 */
#include "engine/platform/Desktop.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "engine/core/Strings.h"

namespace vantrel::Desktop {
namespace {

class RealClock : public Clock {
public:
    // Counts from the construction of this object on a steady clock, so changes to the system time
    // cannot make it jump.
    double Seconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    }

    DateTime Utc() const override {
        const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return DateTime::From({1970, 1, 1}) + Duration::FromSeconds(sinceEpoch.count());
    }

    Duration LocalOffset() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // `tm_gmtoff` is in seconds east of UTC with daylight saving included, so two hours ahead
        // gives 7200 times the ticks of a second.
        return {local.tm_gmtoff * Duration::TICKS_PER_SECOND};
    }

    uint64_t RandomSeed() const override { return std::random_device()(); }

    void Sleep(double seconds) override { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

/// The first of the variables that is set and not empty.
std::string Environment(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return "";
}

std::filesystem::path UserFolder(const char* variable, const char* belowHome) {
    const std::filesystem::path named = Environment({variable});
    // An unset variable gives an empty path, which is not absolute, so it falls back to the home
    // folder just as a relative one does.
    return (named.is_absolute() ? named : std::filesystem::path(Environment({"HOME"})) / belowHome) / "vantrel";
}

std::string TimeZone() {
    if (std::string zone = Environment({"TZ"}); !zone.empty()) return zone;
    constexpr std::string_view FOLDER = "zoneinfo/";
    std::error_code isNoLink;
    // With the error code, a file that is no link yields an empty path instead of an exception,
    // and the result is then "UTC".
    const std::string link = std::filesystem::read_symlink("/etc/localtime", isNoLink);
    const size_t folder = link.find(FOLDER);
    // A link to "/usr/share/zoneinfo/Europe/Madrid" gives "Europe/Madrid".
    return folder == link.npos ? "UTC" : link.substr(folder + FOLDER.size());
}

std::string ReadSystemFile(const char* path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The whitespace-separated fields of each line.
std::vector<std::vector<std::string>> Table(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : Strings::Split(text, '\n')) {
        std::istringstream words(line);
        std::vector<std::string> row;
        for (std::string word; words >> word;) row.push_back(word);
        // Blank lines become empty rows, so users of the table check a row's size before indexing
        // it.
        rows.push_back(std::move(row));
    }
    return rows;
}

bool IsFlagSet(const std::string& hex, unsigned flag) {
    return (std::strtoul(hex.c_str(), nullptr, 16) & flag) != 0;
}

}  // namespace

bool HasRouteOut(std::string_view ipv4Routes, std::string_view ipv6Routes) {
    constexpr unsigned UP = 0x1, REJECT = 0x200;
    // Interface, destination, gateway, flags, and more; the first line names the columns.
    for (const std::vector<std::string>& route : Table(ipv4Routes)) {
        // A destination of zeros marks the default route. This also drops the heading line, whose
        // "Flags" would otherwise read as hexadecimal F and count as up. Flags of 0003 pass, as
        // they hold 0x1 but not 0x200.
        if (route.size() >= 4 && route[0] != "lo" && route[1] == "00000000" && IsFlagSet(route[3], UP) &&
            !IsFlagSet(route[3], REJECT)) {
            return true;
        }
    }
    // Destination, its prefix length, source, its prefix length, next hop, metric, counts, flags, interface.
    for (const std::vector<std::string>& route : Table(ipv6Routes)) {
        // A prefix length of zero matches every address, so the destination itself need not be
        // compared.
        if (route.size() >= 10 && route[9] != "lo" && route[1] == "00" && IsFlagSet(route[8], UP) &&
            !IsFlagSet(route[8], REJECT)) {
            return true;
        }
    }
    return false;
}

std::unique_ptr<Clock> SystemClock() {
    return std::make_unique<RealClock>();
}

Device DescribeDevice() {
    Device device{.region = "", .timeZone = TimeZone()};

    // As in "es_MX.UTF-8"; "C" and "POSIX" name no language.
    std::string locale = Environment({"LC_ALL", "LC_MESSAGES", "LANG"});
    // The cut comes before the comparison so that "C.UTF-8" counts as "C". "es_MX.UTF-8" becomes
    // "es_MX", then "es" and "MX"; a plain "de" is all language and leaves the region empty.
    if (const size_t end = locale.find_first_of(".@"); end != std::string::npos) locale.resize(end);
    const size_t underscore = locale.find('_');
    if (!locale.empty() && locale != "C" && locale != "POSIX") device.language = locale.substr(0, underscore);
    if (underscore != locale.npos) device.region = locale.substr(underscore + 1);

    utsname system{};
    if (uname(&system) == 0) device.model = std::string(system.sysname) + " " + system.machine;
    // The product is taken before the shift: 2097152 pages of 4096 bytes make 8192 megabytes.
    device.memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
    // This sends nothing: it tells whether a default route exists, not whether anything answers
    // beyond it.
    device.isOnline = HasRouteOut(ReadSystemFile("/proc/net/route"), ReadSystemFile("/proc/net/ipv6_route"));
    return device;
}

std::filesystem::path InstallFolder() {
    // Goes up two levels from the executable, so "/opt/game/bin/game" gives "/opt/game". Throws if
    // the link cannot be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

std::filesystem::path DefaultDataFolder() {
    return UserFolder("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path CacheFolder() {
    return UserFolder("XDG_CACHE_HOME", ".cache");
}

void TuneAllocator() {
    constexpr int MEGABYTE = 1 << 20;
    // The heap keeps up to 128 MB free at its top before returning memory, grows with 16 MB to
    // spare, and serves requests below 32 MB itself instead of mapping each one, which saves
    // system calls and fresh page faults.
    mallopt(M_TRIM_THRESHOLD, 128 * MEGABYTE);
    mallopt(M_TOP_PAD, 16 * MEGABYTE);
    mallopt(M_MMAP_THRESHOLD, 32 * MEGABYTE);
}

}  // namespace vantrel::Desktop
