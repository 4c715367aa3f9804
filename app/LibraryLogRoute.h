#pragma once

#include <atomic>

namespace bl {

class Log;

// While it lives, what SDL and the ALSA library would print on the terminal themselves becomes
// lines of the game's log instead: the file keeps them all, and the terminal shows them only
// as the log's console level allows (warnings and up unless --verbose).
class LibraryLogRoute {
  public:
    // `alsa`: also take over ALSA's messages (only a run that opens the audio device has any).
    LibraryLogRoute(Log& log, bool alsa);
    ~LibraryLogRoute();
    LibraryLogRoute(const LibraryLogRoute&) = delete;
    LibraryLogRoute& operator=(const LibraryLogRoute&) = delete;

  private:
    static void sdlMessage(void* log, int category, int priority, const char* message);
    static void alsaMessage(const char* file, int line, const char* function, int err,
                            const char* format, ...);
    bool setAlsaHandler(bool ours);

    // ALSA's handler carries no context: the log it writes to, set while a route lives.
    static std::atomic<Log*> alsaLog_;
    void* previousSdlOutput_ = nullptr;
    void* previousSdlData_ = nullptr;
    void* alsaLibrary_ = nullptr;
};

}  // namespace bl
