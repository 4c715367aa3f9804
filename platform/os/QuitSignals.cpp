#include "platform/os/QuitSignals.h"

#include <csignal>

namespace bl {

volatile std::sig_atomic_t QuitSignals::received_ = 0;

void QuitSignals::onSignal(int signal) {
    // A second signal while the game is still winding down ends it at once.
    if (received_ != 0) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    received_ = signal;
}

void QuitSignals::install() {
    struct sigaction action {};
    action.sa_handler = &QuitSignals::onSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

}  // namespace bl
