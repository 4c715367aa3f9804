/*
 * Turns a mismatched read into an error line, with a set of reported keys to keep repeats quiet.
 */
#include "platform/prefs/WrongTypeReport.h"

#include "platform/prefs/PrefLogText.h"

namespace bl {

void WrongTypeReport::note(const std::string& key, PrefStore::Type found,
                           PrefStore::Type wanted) const {
    // Without a log the test stops early and the key is not recorded.
    if (!log_ || !reported_.insert(key).second) return;
    log_->error("prefs: " + PrefLogText::key(key) + " holds " + PrefLogText::type(found) +
                ", not " + PrefLogText::type(wanted) + "; reading it gives the default");
}

}  // namespace bl
