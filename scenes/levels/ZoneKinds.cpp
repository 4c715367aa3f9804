/*
 * Supplies the fixed words for zones and turns them into text for messages. The tables are built
 * on first call and live until the program ends, so references and pointers into them stay valid.
 * stopTags() feeds both tags() and the "level1trigger" behaviour, so a stop added there reaches
 * both. Lookups walk a table and compare exactly, case included.
 */
#include "scenes/levels/ZoneKinds.h"

namespace bl {

const std::vector<std::string_view>& ZoneKinds::tags() {
    // The lambda runs once. Storing views is sound because they point at string literals, which
    // outlive the vector.
    static const std::vector<std::string_view> kTags = [] {
        std::vector<std::string_view> t{"Complete", "Failed", "A", "B", "C", "coin"};
        for (std::string_view stop : stopTags()) t.push_back(stop);
        // The parking course's own; "w" and "BackToSpot" are among the stops already.
        for (std::string_view course : {"opengate", "barrier"}) t.push_back(course);
        t.push_back("fuel");  // a fuel station's zone
        return t;
    }();
    return kTags;
}

const std::vector<std::string_view>& ZoneKinds::stopTags() {
    static const std::vector<std::string_view> kStops{
        "CarWash",   "CarWashEnd",    "w",          "m",
        "n",         "PassengerPick", "door",       "door1",
        "DropPoint", "FuelRefill",    "BackToSpot", "FirstPick",
        "AirFill",   "SeconedPick",   "ThirdPick",  "PassengerDrop"};
    return kStops;
}

bool ZoneKinds::knownTag(std::string_view tag) {
    for (std::string_view t : tags())
        if (t == tag) return true;
    return false;
}

const std::vector<ZoneKinds::Behaviour>& ZoneKinds::behaviours() {
    static const std::vector<Behaviour> kBehaviours{
        {"traffic", {{"traffics", FieldType::Objects, true}}, {"A", "B", "C"}},
        {"level1trigger", {{"door", FieldType::Object, false}}, stopTags()},
        {"parkingtrigger",
         {{"barrier", FieldType::Object, false}},
         {"opengate", "Complete", "barrier"}},
        {"mode3trigger", {}, {"BackToSpot", "w"}},
        {"FuelStation", {{"refillSpeed", FieldType::Number, false}}, {"fuel"}},
    };
    return kBehaviours;
}

const ZoneKinds::Behaviour* ZoneKinds::behaviour(std::string_view name) {
    for (const Behaviour& b : behaviours())
        if (b.name == name) return &b;
    return nullptr;
}

std::string ZoneKinds::describe(FieldType type) {
    switch (type) {
        case FieldType::Objects:
            return "a list of names of objects of this level";
        case FieldType::Object:
            return "the name of an object of this level";
        case FieldType::Number:
            return "a number";
        case FieldType::Text:
            return "a text";
        case FieldType::Flag:
            return "true or false";
    }
    // Reached only by a value outside the enum, since every enumerator returns above.
    return "a value";
}

std::string ZoneKinds::quoted(const std::vector<std::string_view>& words) {
    std::string out;
    // The first word gets just an opening quote, later ones a comma too: A and B give 'A', 'B'. An
    // empty list gives an empty string.
    for (std::string_view w : words) out += (out.empty() ? "'" : ", '") + std::string(w) + "'";
    return out;
}

}  // namespace bl
