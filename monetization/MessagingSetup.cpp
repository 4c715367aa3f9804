#include "monetization/MessagingSetup.h"

#include "platform/analytics/Analytics.h"
#include "platform/core/Engine.h"
#include "platform/messaging/Messaging.h"

namespace bl {

namespace {

// Service callbacks come on the services' own threads: hand them to the main thread, and drop
// them if this script is gone by then.
template <class F>
auto onMain(MainThreadQueue& queue, Ref<MessagingSetup> self, F work) {
    return [&queue, self, work](auto value) {
        queue.post([self, work, value] {
            if (MessagingSetup* s = self.get()) work(*s, value);
        });
    };
}

}  // namespace

void MessagingSetup::onFirstFrame() {
    engine().service<Analytics>().checkAndFixDependencies(
        onMain(engine().mainThread(), Ref<MessagingSetup>(this),
               [](MessagingSetup& s, DependencyStatus status) { s.dependenciesChecked(status); }));
}

void MessagingSetup::dependenciesChecked(DependencyStatus status) {
    Analytics& analytics = engine().service<Analytics>();
    if (status != DependencyStatus::Available) {
        engine().log().error("Could not resolve all analytics dependencies: " +
                             std::string(dependencyStatusName(status)));
        return;
    }
    app = analytics.defaultApp();
    Messaging& messaging = engine().service<Messaging>();
    Log* log = &engine().log();
    // The token is a credential: only that one arrived is written.
    tokenHandler_ =
        messaging.addTokenReceivedHandler(onMain(engine().mainThread(), Ref<MessagingSetup>(this),
                                                 [log](MessagingSetup&, const std::string&) {
                                                     log->info("Received Registration Token: ");
                                                 }));
    messageHandler_ = messaging.addMessageReceivedHandler(
        onMain(engine().mainThread(), Ref<MessagingSetup>(this),
               [log](MessagingSetup&, const RemoteMessage& m) {
                   log->info("Received a new message from: " + m.from);
               }));
}

void MessagingSetup::onDestroy() {
    if (!engine().hasService<Messaging>()) return;
    Messaging& messaging = engine().service<Messaging>();
    if (tokenHandler_) messaging.removeTokenReceivedHandler(tokenHandler_);
    if (messageHandler_) messaging.removeMessageReceivedHandler(messageHandler_);
}

}  // namespace bl
