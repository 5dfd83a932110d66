#pragma once

#include <optional>
#include <string_view>

#include "engine/platform/Platform.h"

/// What a Linux desktop gives the engine.
namespace vantrel::Desktop {

struct WindowOptions {
    Int2 size{1280, 720};
    bool isFullscreen = false;
    bool isOffscreen = false;  ///< Gives a GL context without a display.
};

/// Throws when the display cannot be opened.
std::unique_ptr<Window> OpenWindow(const WindowOptions& options);
std::unique_ptr<Clock> SystemClock();
Device DescribeDevice();
/// Whether the kernel's routing tables, as in /proc/net/route and /proc/net/ipv6_route, send some address out of the
/// machine. This is all that the desktop knows of being online.
bool HasRouteOut(std::string_view ipv4Routes, std::string_view ipv6Routes);

/// The folder above the one that holds the running program.
std::filesystem::path InstallFolder();
/// vantrel/ in the XDG data folder.
std::filesystem::path DefaultDataFolder();
/// vantrel/ in the XDG cache folder.
std::filesystem::path CacheFolder();

/// Keeps freed memory in the process, which spares a software rasteriser page faults in every frame.
void TuneAllocator();

}  // namespace vantrel::Desktop
