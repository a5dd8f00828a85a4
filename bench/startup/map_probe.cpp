// Preloaded into both programs by measure.sh. Notes two moments in the file that MAP_PROBE_OUT names, each
// as the wall clock and the processor time used by then: when the program asks the X server to map its
// first window, and when it sends the first image of it. Unlike watching for the window from outside, this
// sees neither the X server's nor the watcher's own delays.
//
// MAP_PROBE_END says what the program does once it has sent its first image: "exit" ends it there, so that
// a profiler counts the start and nothing after it; "stop" stops it (SIGSTOP) with the image on the
// server, so that the window can be photographed as the player first saw it.
#include <dlfcn.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

// The few libxcb types these calls need, as libxcb's ABI has them, so the probe builds without its headers.
struct xcb_connection_t;
struct xcb_void_cookie_t {
    unsigned int sequence;
};

namespace
{

// The moments in the order they come; each is noted the first time it comes, once the one before it has.
enum Moment { MapAsked, FirstImage };
int notedSoFar = 0;

long long microseconds(const timeval& time)
{
    return static_cast<long long>(time.tv_sec) * 1000000 + time.tv_usec;
}

void note(Moment moment)
{
    if (moment != notedSoFar)
        return;
    ++notedSoFar;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const char* path = std::getenv("MAP_PROBE_OUT");
    std::FILE* out = path && *path ? std::fopen(path, "a") : nullptr;
    if (!out)
        return;
    std::fprintf(out, "%lld %lld\n", static_cast<long long>(now.tv_sec) * 1000000000 + now.tv_nsec,
                 microseconds(usage.ru_utime) + microseconds(usage.ru_stime));
    std::fclose(out);
}

// The library's own definition. A plugin's libraries may be loaded out of the probe's sight, so the library
// that the plugin has loaded is asked by name where the usual search finds nothing.
template <typename Function> Function nextDefinition(const char* library, const char* name)
{
    void* found = dlsym(RTLD_NEXT, name);
    if (!found) {
        if (void* loaded = dlopen(library, RTLD_LAZY | RTLD_NOLOAD))
            found = dlsym(loaded, name);
    }
    if (!found) {
        std::fprintf(stderr, "map probe: no %s in %s\n", name, library);
        std::abort();
    }
    return reinterpret_cast<Function>(found);
}

bool endAsked(const char* how)
{
    const char* end = std::getenv("MAP_PROBE_END");
    return end && std::strcmp(end, how) == 0;
}

// Called just before and just after each image request.
void beforeImage()
{
    const bool first = notedSoFar == FirstImage;
    note(FirstImage);
    if (first && endAsked("exit"))
        _exit(0);
}

void afterImage(xcb_connection_t* c)
{
    static bool stopped = false;
    if (stopped || notedSoFar <= FirstImage || !endAsked("stop"))
        return;
    stopped = true;
    using Flush = int (*)(xcb_connection_t*);
    static const auto flush = nextDefinition<Flush>("libxcb.so.1", "xcb_flush");
    flush(c);
    raise(SIGSTOP);
}

} // namespace

extern "C" xcb_void_cookie_t xcb_map_window(xcb_connection_t* c, std::uint32_t window)
{
    note(MapAsked);
    using Call = xcb_void_cookie_t (*)(xcb_connection_t*, std::uint32_t);
    static const auto call = nextDefinition<Call>("libxcb.so.1", "xcb_map_window");
    return call(c, window);
}

// Qt sends a window's image through shared memory where it can, otherwise in the request itself.
extern "C" xcb_void_cookie_t
xcb_shm_put_image(xcb_connection_t* c, std::uint32_t drawable, std::uint32_t gc, std::uint16_t totalWidth,
                  std::uint16_t totalHeight, std::uint16_t srcX, std::uint16_t srcY, std::uint16_t srcWidth,
                  std::uint16_t srcHeight, std::int16_t dstX, std::int16_t dstY, std::uint8_t depth,
                  std::uint8_t format, std::uint8_t sendEvent, std::uint32_t segment, std::uint32_t offset)
{
    beforeImage();
    using Call = xcb_void_cookie_t (*)(xcb_connection_t*, std::uint32_t, std::uint32_t, std::uint16_t,
                                       std::uint16_t, std::uint16_t, std::uint16_t, std::uint16_t,
                                       std::uint16_t, std::int16_t, std::int16_t, std::uint8_t, std::uint8_t,
                                       std::uint8_t, std::uint32_t, std::uint32_t);
    static const auto call = nextDefinition<Call>("libxcb-shm.so.0", "xcb_shm_put_image");
    const xcb_void_cookie_t cookie = call(c, drawable, gc, totalWidth, totalHeight, srcX, srcY, srcWidth,
                                          srcHeight, dstX, dstY, depth, format, sendEvent, segment, offset);
    afterImage(c);
    return cookie;
}

extern "C" xcb_void_cookie_t xcb_put_image(xcb_connection_t* c, std::uint8_t format, std::uint32_t drawable,
                                           std::uint32_t gc, std::uint16_t width, std::uint16_t height,
                                           std::int16_t dstX, std::int16_t dstY, std::uint8_t leftPad,
                                           std::uint8_t depth, std::uint32_t length, const std::uint8_t* data)
{
    beforeImage();
    using Call = xcb_void_cookie_t (*)(xcb_connection_t*, std::uint8_t, std::uint32_t, std::uint32_t,
                                       std::uint16_t, std::uint16_t, std::int16_t, std::int16_t, std::uint8_t,
                                       std::uint8_t, std::uint32_t, const std::uint8_t*);
    static const auto call = nextDefinition<Call>("libxcb.so.1", "xcb_put_image");
    const xcb_void_cookie_t cookie =
        call(c, format, drawable, gc, width, height, dstX, dstY, leftPad, depth, length, data);
    afterImage(c);
    return cookie;
}
