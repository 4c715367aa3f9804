/*
 * Runs a chain of timed calls in which each step schedules the next: 0.4 s to "2", 0.4 to "1", 0.4
 * to "0", 0.1 to the ad and 0.3 to closing.
 */
#include "monetization/interstialads.h"

#include "monetization/AdsManager.h"
#include "platform/ui/Text.h"

namespace bl {

void interstialads::onActivate() {
    adspanel->setActive(true);
    invoke("c", kStep, [this] { c(); });
}

// A panel closed early starts afresh on its next activation.
void interstialads::onDeactivate() {
    // Only one step is pending at a time, so this breaks the whole chain.
    cancelInvoke();
}

void interstialads::c() {
    tex->setText("2");
    invoke("b", kStep, [this] { b(); });
}

void interstialads::b() {
    tex->setText("1");
    invoke("a", kStep, [this] { a(); });
}

void interstialads::a() {
    tex->setText("0");
    invoke("Ads", kAdDelay, [this] { Ads(); });
}

void interstialads::Ads() {
    AdsManager::instance->showAdmobInterstitial();
    // Counted from the request, whether or not an ad came up.
    invoke("Adsend", kEndDelay, [this] { Adsend(); });
}

void interstialads::Adsend() {
    adspanel->setActive(false);
}

}  // namespace bl
