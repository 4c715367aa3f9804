/*
 * Models the host's classes as plain records: an object is an id into a map of named fields,
 * static fields sit in a second map, and methods are matched by class, name and argument count. A
 * share sets the action, type and text on an intent, may wrap it with createChooser, and ends in
 * startActivity, which hands plain text to the share handler. An unknown class, static field,
 * method or object id throws std::invalid_argument, so a misspelt name shows at once.
 */
#include "platform/os/HostBridge.h"

#include <stdexcept>

namespace bl {

namespace {

constexpr const char* kActionSend = "android.intent.action.SEND";
constexpr const char* kActionChooser = "android.intent.action.CHOOSER";
constexpr const char* kExtraText = "android.intent.extra.TEXT";
constexpr const char* kExtraIntent = "android.intent.extra.INTENT";
constexpr const char* kExtraTitle = "android.intent.extra.TITLE";

}  // namespace

HostBridge::HostBridge() {
    statics_[kIntentClass] = {{"ACTION_SEND", std::string(kActionSend)},
                              {"ACTION_CHOOSER", std::string(kActionChooser)},
                              {"EXTRA_TEXT", std::string(kExtraText)}};
    // The activity the game runs in; on the desktop it is the window itself.
    const BridgeObject activity{nextId_++};
    // The activity takes id 1, so objects made later count from 2; ids only go up and are not
    // reused.
    objects_[activity.id] = Record{kHostActivityClass, {}};
    statics_[kHostActivityClass] = {{"currentActivity", activity}};
}

// Returns a reference into `v`, so the result must not outlive the value it came from.
const std::string& HostBridge::text(const BridgeValue& v, const std::string& what) {
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    throw std::invalid_argument("host bridge: " + what + " must be text");
}

std::string HostBridge::describe(const BridgeValue& v) const {
    if (const auto* s = std::get_if<std::string>(&v)) return "\"" + *s + "\"";
    if (const auto* i = std::get_if<long>(&v)) return std::to_string(*i);
    if (const auto* o = std::get_if<BridgeObject>(&v)) {
        auto it = objects_.find(o->id);
        const std::string cls = it == objects_.end() ? "?" : it->second.className;
        // Keeps what follows the last dot: `android.content.Intent` with id 2 becomes `Intent#2`.
        // The "?" of an unknown id has no dot; npos + 1 wraps to 0 and keeps it whole.
        return cls.substr(cls.rfind('.') + 1) + "#" + std::to_string(o->id);
    }
    return "null";
}

HostBridge::Record& HostBridge::record(BridgeObject object) {
    auto it = objects_.find(object.id);
    if (it == objects_.end())
        throw std::invalid_argument("host bridge: no object #" + std::to_string(object.id));
    return it->second;
}

BridgeObject HostBridge::newObject(const std::string& className) {
    if (className != kIntentClass)
        throw std::invalid_argument("host bridge: unknown class " + className);
    const BridgeObject object{nextId_++};
    objects_[object.id] = Record{className, {}};
    journal_.push_back("new " + className + "() -> " + describe(object));
    return object;
}

BridgeValue HostBridge::getStatic(const std::string& className, const std::string& field) {
    auto cls = statics_.find(className);
    if (cls == statics_.end() || !cls->second.count(field))
        throw std::invalid_argument("host bridge: no static field " + className + "." + field);
    const BridgeValue value = cls->second.at(field);
    journal_.push_back("get " + className + "." + field + " -> " + describe(value));
    return value;
}

BridgeValue HostBridge::call(BridgeObject target, const std::string& method,
                             const std::vector<BridgeValue>& args) {
    // The target is looked up before the journal line is written, so a call on an unknown object
    // leaves no line. A call with a bad method or argument is journalled first and throws
    // afterwards.
    Record& r = record(target);
    std::string line = "call " + describe(target) + "." + method + "(";
    for (std::size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + describe(args[i]);
    journal_.push_back(line + ")");
    if (r.className == kIntentClass && method == "setAction" && args.size() == 1) {
        r.fields["action"] = text(args[0], "the action");
    } else if (r.className == kIntentClass && method == "putExtra" && args.size() == 2) {
        // The extra's value is kept as it came, of whatever kind; only its name has to be text.
        r.fields[text(args[0], "the extra's name")] = args[1];
    } else if (r.className == kIntentClass && method == "setType" && args.size() == 1) {
        r.fields["type"] = text(args[0], "the type");
    } else if (r.className == kHostActivityClass && method == "startActivity" && args.size() == 1) {
        return startActivity(args);
    } else {
        throw std::invalid_argument("host bridge: no method " + r.className + "." + method +
                                    " with " + std::to_string(args.size()) + " arguments");
    }
    // The setters return their target, so calls can be chained as on an Android Intent.
    return target;
}

BridgeValue HostBridge::callStatic(const std::string& className, const std::string& method,
                                   const std::vector<BridgeValue>& args) {
    std::string line = "call " + className + "." + method + "(";
    for (std::size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + describe(args[i]);
    journal_.push_back(line + ")");
    // The first argument must be an object handle, but whether that id exists only shows when
    // startActivity() looks it up.
    if (className != kIntentClass || method != "createChooser" || args.size() != 2 ||
        !std::holds_alternative<BridgeObject>(args[0]))
        throw std::invalid_argument("host bridge: no static method " + className + "." + method);
    const BridgeObject chooser{nextId_++};
    // The chooser is itself an intent record that holds the wrapped one by handle, so changes made
    // to the inner intent before startActivity() still count.
    objects_[chooser.id] = Record{kIntentClass,
                                  {{"action", std::string(kActionChooser)},
                                   {kExtraIntent, args[0]},
                                   {kExtraTitle, std::string(text(args[1], "the chooser title"))}}};
    return chooser;
}

BridgeValue HostBridge::startActivity(const std::vector<BridgeValue>& args) {
    const auto* chooser = std::get_if<BridgeObject>(&args[0]);
    if (!chooser) throw std::invalid_argument("host bridge: startActivity needs an intent");
    Record* intent = &record(*chooser);
    // Unwraps a chooser by one level, since the action, type and text belong to the intent inside
    // it. An intent started directly has no such extra and is used itself.
    if (auto it = intent->fields.find(kExtraIntent); it != intent->fields.end())
        intent = &record(std::get<BridgeObject>(it->second));
    auto field = [&](const std::string& name) -> std::string {
        auto it = intent->fields.find(name);
        const auto* s =
            it == intent->fields.end() ? nullptr : std::get_if<std::string>(&it->second);
        // A missing field and one that is not text both read as empty, so an intent without a type
        // fails the test below and is not shared.
        return s ? *s : std::string();
    };
    // The desktop has no share sheet: plain text goes to whoever handles shares (the clipboard).
    if (field("action") == kActionSend && field("type") == "text/plain" && onShare_)
        onShare_(field(kExtraText));
    // The empty value stands for a method that returns nothing, whether or not a share took place.
    return {};
}

}  // namespace bl
