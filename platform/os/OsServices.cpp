/*
 * Joins the clipboard, host bridge and link opener to the engine: shared text goes to the
 * clipboard, the log and an optional notice, while link failures become error lines.
 */
#include "platform/os/OsServices.h"

#include "platform/core/Engine.h"
#include "platform/os/QuitSignals.h"

namespace bl {

OsServices::OsServices(Engine& engine, bool launch, std::string opener)
    : engine_(engine), urls_(launch, std::move(opener)) {
    bridge_.setShareHandler([this](const std::string& text) {
        clipboard_.setText(text);
        engine_.log().info(std::string(kShareNotice) + ": " + text);
        if (notice_) notice_(kShareNotice);
    });
}

bool OsServices::openUrl(const std::string& url) {
    const std::string why = urls_.open(url);
    if (why.empty()) return true;
    const char* verb = UrlOpener::isAllowed(url) ? "Could not open \"" : "Refused to open \"";
    engine_.log().error(verb + url + "\": " + why);
    return false;
}

void OsServices::processInput() {
    for (const std::string& failure : urls_.reap()) engine_.log().error(failure);
    // The received signal stays set, so the quitRequested() test keeps later frames from logging
    // and quitting again while the engine winds down.
    if (const int signal = QuitSignals::received(); signal != 0 && !engine_.quitRequested()) {
        engine_.log().info(std::string("Quitting on ") + (signal == SIGINT ? "SIGINT" : "SIGTERM"));
        quitApp();
    }
}

void OsServices::quitApp() {
    engine_.quit();
}

}  // namespace bl
