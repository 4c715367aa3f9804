#pragma once

#include <csignal>

namespace bl {

// SIGTERM and SIGINT ask the game to end. The handler only notes the signal; the frame loop
// then quits through the engine (app-quit callbacks, saves checkpointed at shutdown) at the
// next frame, instead of the process dying mid-write or, under SDL, only once events are read.
class QuitSignals {
  public:
    // Installs the handler for both signals (before SDL starts, which then leaves them alone).
    static void install();
    // The signal received, 0 for none yet.
    static int received() { return received_; }
    static void clear() { received_ = 0; }

  private:
    static void onSignal(int signal);
    static volatile std::sig_atomic_t received_;
};

}  // namespace bl
