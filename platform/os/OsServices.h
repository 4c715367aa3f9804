#pragma once

#include <functional>
#include <string>

#include "platform/core/EngineSystem.h"
#include "platform/os/Clipboard.h"
#include "platform/os/HostBridge.h"
#include "platform/os/UrlOpener.h"

namespace bl {

class Engine;

// Operating-system services for scripts: links, the host bridge (shares land on the clipboard),
// and quitting the app. Once a frame it collects ended link openers and turns a quit signal
// (QuitSignals) into the app quitting.
class OsServices : public EngineSystem {
  public:
    static constexpr const char* kShareNotice = "Link copied to the clipboard";

    // `launch`: start the browser for links through `opener` (windowed runs); headless runs
    // only record them.
    OsServices(Engine& engine, bool launch, std::string opener = UrlOpener::kOpener);

    HostBridge& bridge() { return bridge_; }
    Clipboard& clipboard() { return clipboard_; }
    UrlOpener& urls() { return urls_; }
    // Shown to the player after a share; the UI may show it as a toast.
    void setNoticeHandler(std::function<void(const std::string&)> handler) {
        notice_ = std::move(handler);
    }
    // False, with an error line saying why, when the link could not be opened.
    bool openUrl(const std::string& url);
    void quitApp();
    void processInput() override;

  private:
    Engine& engine_;
    HostBridge bridge_;
    Clipboard clipboard_;
    UrlOpener urls_;
    std::function<void(const std::string&)> notice_;
};

}  // namespace bl
