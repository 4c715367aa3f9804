#include "platform/os/OsServices.h"

#include "platform/core/Engine.h"

namespace bl {

OsServices::OsServices(Engine& engine, bool launch) : engine_(engine), urls_(launch) {
    bridge_.setShareHandler([this](const std::string& text) {
        clipboard_.setText(text);
        engine_.log().info(std::string(kShareNotice) + ": " + text);
        if (notice_) notice_(kShareNotice);
    });
}

bool OsServices::openUrl(const std::string& url) {
    if (urls_.open(url)) return true;
    engine_.log().error("Refused to open \"" + url + "\": only http and https links open");
    return false;
}

void OsServices::quitApp() {
    engine_.quit();
}

}  // namespace bl
