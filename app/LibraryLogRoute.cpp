/*
 * Puts handlers that write to a Log in place of SDL's and ALSA's own, and undoes this on
 * destruction. The constructor saves SDL's previous output function with its data, then, if asked,
 * loads ALSA and sets its handler through a symbol looked up at run time. The SDL callback gets
 * the log as its user data while the ALSA one reads a static, so the Log must outlive the route.
 */
#include "app/LibraryLogRoute.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/core/Log.h"

namespace bl {

namespace {

using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler);

}  // namespace

std::atomic<Log*> LibraryLogRoute::alsaLog_{nullptr};

LibraryLogRoute::LibraryLogRoute(Log& log, bool alsa) {
    SDL_LogOutputFunction previous = nullptr;
    SDL_LogGetOutputFunction(&previous, &previousSdlData_);
    previousSdlOutput_ = reinterpret_cast<void*>(previous);
    SDL_LogSetOutputFunction(
        [](void* data, int category, SDL_LogPriority priority, const char* message) {
            sdlMessage(data, category, priority, message);
        },
        &log);
    if (!alsa) return;
    // SDL loads the library itself when it opens the device; loading it first (the same copy)
    // lets us set its message handler without linking it.
    alsaLibrary_ = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    // Set before the handler goes in, so that a message arriving at once finds its log.
    alsaLog_ = &log;
    // If the setter is missing, the handle is closed and cleared, so the destructor resets ALSA
    // only where the handler was installed.
    if (alsaLibrary_ && !setAlsaHandler(true)) {
        dlclose(alsaLibrary_);
        alsaLibrary_ = nullptr;
    }
}

LibraryLogRoute::~LibraryLogRoute() {
    if (alsaLibrary_) {
        // Comes before dlclose, as the lookup of the setter needs the open handle.
        setAlsaHandler(false);
        dlclose(alsaLibrary_);
    }
    alsaLog_ = nullptr;
    SDL_LogSetOutputFunction(reinterpret_cast<SDL_LogOutputFunction>(previousSdlOutput_),
                             previousSdlData_);
}

bool LibraryLogRoute::setAlsaHandler(bool ours) {
    auto set =
        reinterpret_cast<AlsaSetErrorHandler>(dlsym(alsaLibrary_, "snd_lib_error_set_handler"));
    if (!set) return false;
    set(ours ? &LibraryLogRoute::alsaMessage : nullptr);  // null: ALSA's own handler again
    return true;
}

void LibraryLogRoute::sdlMessage(void* log, int, int priority, const char* message) {
    const std::string line = std::string("SDL: ") + message;
    if (priority >= SDL_LOG_PRIORITY_WARN)
        static_cast<Log*>(log)->warning(line);
    else
        static_cast<Log*>(log)->info(line);
}

void LibraryLogRoute::alsaMessage(const char* file, int line, const char* function, int err,
                                  const char* format, ...) {
    Log* log = alsaLog_;
    if (!log) return;
    char text[512];
    va_list args;
    va_start(args, format);
    // Longer messages are cut to 511 characters plus the closing null.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::string out = "ALSA lib " + std::string(file ? file : "?") + ":" + std::to_string(line) +
                      ":(" + (function ? function : "?") + ") " + text;
    // ALSA hands out negated errno values, strerror wants them positive: -2 is looked up as 2.
    if (err != 0) out += std::string(": ") + std::strerror(err < 0 ? -err : err);
    log->info(out);
}

}  // namespace bl
