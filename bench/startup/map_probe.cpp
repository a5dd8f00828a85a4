// Preloaded into both programs by measure.sh: notes the moment each asks the X server to map its first
// window, and the processor time it has used by then, in the file that MAP_PROBE_OUT names. Unlike watching
// for the window from outside, this sees neither the X server's nor the watcher's own delays.
#include <dlfcn.h>
#include <sys/resource.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

// The few libxcb types the call needs, as libxcb's ABI has them, so the probe builds without its headers.
struct xcb_connection_t;
struct xcb_void_cookie_t {
    unsigned int sequence;
};
using xcb_window_t = std::uint32_t;

namespace
{

long long microseconds(const timeval& time)
{
    return static_cast<long long>(time.tv_sec) * 1000000 + time.tv_usec;
}

void noteFirstMap()
{
    static bool noted = false;
    if (noted)
        return;
    noted = true;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const char* path = std::getenv("MAP_PROBE_OUT");
    std::FILE* out = path ? std::fopen(path, "w") : nullptr;
    if (!out)
        return;
    std::fprintf(out, "%lld %lld\n", static_cast<long long>(now.tv_sec) * 1000000000 + now.tv_nsec,
                 microseconds(usage.ru_utime) + microseconds(usage.ru_stime));
    std::fclose(out);
}

} // namespace

extern "C" xcb_void_cookie_t xcb_map_window(xcb_connection_t* connection, xcb_window_t window)
{
    noteFirstMap();
    using MapWindow = xcb_void_cookie_t (*)(xcb_connection_t*, xcb_window_t);
    static const auto next = reinterpret_cast<MapWindow>(dlsym(RTLD_NEXT, "xcb_map_window"));
    return next(connection, window);
}
