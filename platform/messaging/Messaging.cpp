/*
 * Calls handlers only from jobs on worker_. Adding a token handler posts a report to that handler
 * alone, while pushMessage() posts deliver(), which either invokes the message handlers or parks
 * the message in waiting_ for the next handler added. mutex_ guards waiting_ and the message
 * counter.
 */
#include "platform/messaging/Messaging.h"

#include <random>

#include "platform/core/Log.h"
#include "platform/prefs/PrefStore.h"

namespace bl {

Messaging::Messaging(PrefStore& prefs, Log& log, MessagingSettings settings)
    : settings_(settings),
      token_(prefs.getString(kTokenKey)),
      worker_(settings.clock,
              [&log](const std::string& what) { log.error("messaging handler failed: " + what); }) {
    if (!token_.empty()) return;
    token_ = newToken();
    firstStart_ = true;
    prefs.setString(kTokenKey, token_);
}

Messaging::~Messaging() {
    // Posted jobs capture `this` and use the handler lists, so the worker stops while those still
    // exist.
    worker_.stop();
}

std::string Messaging::newToken() {
    // Not the seeded game source: a token must not be guessable from the seed.
    std::random_device device;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string token;
    for (int i = 0; i < 16; ++i) {
        const auto word = device();
        // Eight hex digits from each draw, highest first, so 16 draws give 128 characters.
        for (int shift = 28; shift >= 0; shift -= 4) token += kHex[(word >> shift) & 0xF];
    }
    return token;
}

Messaging::HandlerId Messaging::addTokenReceivedHandler(TokenHandler handler) {
    const auto id = tokenHandlers_.add(std::move(handler));
    worker_.post([this, id] { tokenHandlers_.invokeOne(id, token_); }, settings_.latency);
    return id;
}

Messaging::HandlerId Messaging::addMessageReceivedHandler(MessageHandler handler) {
    // Added before waiting_ is emptied: deliver() looks for handlers and parks under one lock, so
    // a message that found none is parked in time for the swap below.
    const auto id = messageHandlers_.add(std::move(handler));
    std::vector<RemoteMessage> waiting;
    {
        std::lock_guard lock(mutex_);
        waiting.swap(waiting_);
    }
    // They have waited their latency already.
    for (auto& m : waiting)
        worker_.post([this, id, m = std::move(m)] { messageHandlers_.invokeOne(id, m); });
    return id;
}

void Messaging::pushMessage(std::string from, std::string text) {
    RemoteMessage message;
    {
        std::lock_guard lock(mutex_);
        message = {"local-message-" + std::to_string(++messages_), std::move(from),
                   std::move(text)};
    }
    worker_.post([this, message = std::move(message)] { deliver(message); }, settings_.latency);
}

void Messaging::deliver(const RemoteMessage& message) {
    {
        std::lock_guard lock(mutex_);
        if (messageHandlers_.size() == 0) {
            waiting_.push_back(message);
            return;
        }
    }
    // Called with mutex_ released, since a handler that pushes a message locks it again.
    messageHandlers_.invoke(message);
}

}  // namespace bl
