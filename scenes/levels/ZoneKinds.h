#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bl {

// The words a level file may use on its zones: the tags the game's scripts compare, and the
// behaviours a zone may carry with the fields each one takes. Modes that bring new zones add
// their tags and behaviours here (and register how to attach them in `ZoneBehaviours`).
class ZoneKinds {
  public:
    enum class FieldType { Objects, Object, Number, Text, Flag };
    struct Field {
        std::string_view name;
        FieldType type;
        bool required;
    };
    struct Behaviour {
        std::string_view name;
        std::vector<Field> fields;
        std::vector<std::string_view> tags;  // the zone tags it works on; empty: any
    };

    static const std::vector<std::string_view>& tags();
    // The route stops' tags (the `level1trigger` zones).
    static const std::vector<std::string_view>& stopTags();
    static bool knownTag(std::string_view tag);
    static const std::vector<Behaviour>& behaviours();
    // nullptr when no behaviour has that name.
    static const Behaviour* behaviour(std::string_view name);
    static std::string describe(FieldType type);
    // "'A', 'B', 'C'".
    static std::string quoted(const std::vector<std::string_view>& words);
};

}  // namespace bl
