#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/os/BridgeValue.h"

namespace bl {

// The bridge to the host platform's classes, as the mobile build reaches them: create objects,
// read static fields, call methods. On the desktop it keeps the few classes the game uses as
// plain records, writes every call to its journal, and carries out a plain-text share itself.
class HostBridge {
  public:
    static constexpr const char* kIntentClass = "android.content.Intent";
    static constexpr const char* kHostActivityClass = "org.busline.HostActivity";

    // Called when a plain-text share reaches the desktop: the text to share.
    using ShareHandler = std::function<void(const std::string& text)>;

    HostBridge();
    void setShareHandler(ShareHandler handler) { onShare_ = std::move(handler); }

    BridgeObject newObject(const std::string& className);
    BridgeValue getStatic(const std::string& className, const std::string& field);
    BridgeValue call(BridgeObject target, const std::string& method,
                     const std::vector<BridgeValue>& args);
    BridgeValue callStatic(const std::string& className, const std::string& method,
                           const std::vector<BridgeValue>& args);

    // Every call so far, one line each, e.g. `call Intent#1.setType("text/plain")`.
    const std::vector<std::string>& journal() const { return journal_; }

  private:
    struct Record {
        std::string className;
        std::map<std::string, BridgeValue> fields;
    };
    Record& record(BridgeObject object);
    BridgeValue startActivity(const std::vector<BridgeValue>& args);
    std::string describe(const BridgeValue& v) const;
    static const std::string& text(const BridgeValue& v, const std::string& what);

    std::map<std::uint64_t, Record> objects_;
    std::map<std::string, std::map<std::string, BridgeValue>> statics_;
    std::vector<std::string> journal_;
    std::uint64_t nextId_ = 1;
    ShareHandler onShare_;
};

}  // namespace bl
