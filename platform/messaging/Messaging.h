#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/messaging/MessagingSettings.h"
#include "platform/messaging/RemoteMessage.h"
#include "platform/services/HandlerList.h"
#include "platform/services/ServiceWorker.h"

namespace bl {

class Log;
class PrefStore;

// The local push messaging service. The registration token is made on the first start and kept
// under the service's own preference key; it is a credential, so nothing here logs or prints it.
// Token and message reports come after the latency, on the service's worker thread or, for a
// handler added with a receiver, on the main thread while the receiver lives; none after the
// destructor returns. A handler added late still hears the token; messages that arrive while no
// message handler exists wait for the first one.
class Messaging {
  public:
    using TokenHandler = std::function<void(std::string token)>;
    using MessageHandler = std::function<void(RemoteMessage message)>;
    using HandlerId = std::uint64_t;
    static constexpr const char* kTokenKey = "svc.messaging.token";

    // Reads (or on the first start makes and stores) the token; `prefs` is not kept.
    Messaging(PrefStore& prefs, Log& log, MessagingSettings settings = {});
    ~Messaging();
    Messaging(const Messaging&) = delete;
    Messaging& operator=(const Messaging&) = delete;

    bool firstStart() const { return firstStart_; }

    HandlerId addTokenReceivedHandler(TokenHandler handler);
    HandlerId addTokenReceivedHandler(const MainThreadReceiver& receiver, TokenHandler handler) {
        return addTokenReceivedHandler(receiver.bind<std::string>(std::move(handler)));
    }
    void removeTokenReceivedHandler(HandlerId id) { tokenHandlers_.remove(id); }
    HandlerId addMessageReceivedHandler(MessageHandler handler);
    HandlerId addMessageReceivedHandler(const MainThreadReceiver& receiver,
                                        MessageHandler handler) {
        return addMessageReceivedHandler(receiver.bind<RemoteMessage>(std::move(handler)));
    }
    void removeMessageReceivedHandler(HandlerId id) { messageHandlers_.remove(id); }

    // A message from outside the app (automation, tools).
    void pushMessage(std::string from, std::string text);

    // Manual clock only.
    void advance(ServiceWorker::Duration by) { worker_.advance(by); }
    bool waitIdle(std::chrono::milliseconds timeout) const { return worker_.waitIdle(timeout); }

  private:
    static std::string newToken();
    void deliver(const RemoteMessage& message);

    const MessagingSettings settings_;
    std::string token_;
    bool firstStart_ = false;
    HandlerList<std::string> tokenHandlers_;
    HandlerList<RemoteMessage> messageHandlers_;
    std::mutex mutex_;
    std::vector<RemoteMessage> waiting_;
    std::uint64_t messages_ = 0;
    ServiceWorker worker_;  // last: stopped before the rest goes
};

}  // namespace bl
