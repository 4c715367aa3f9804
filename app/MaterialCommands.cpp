/*
 * Checks or prints one property of the material an object is drawn with. Both commands get the
 * material from drawn(), then kindOf() settles whether the property is a texture, a float or a
 * colour, which steers both the comparison and the printed text. A command returns an empty string
 * on success and otherwise the message that says why it failed.
 */
#include "app/MaterialCommands.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "app/AutomationDriver.h"
#include "app/NumberArgument.h"
#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"

namespace bl {

namespace {

using Args = std::vector<std::string>;

constexpr float kColourTolerance = 0.01f;  // a little over one step of an 8-bit channel

// The material the renderer of NAME draws for the sub-mesh; null with `error` said otherwise.
const Material* drawn(CommandContext& c, const std::string& path, const Args& a, std::size_t at,
                      std::string& error) {
    GameObject* g = c.engine.findPath(path, true);
    if (!g) {
        error = "no object " + path;
        return nullptr;
    }
    const MeshRenderer* r = g->getComponent<MeshRenderer>();
    if (!r) {
        error = path + " has no renderer";
        return nullptr;
    }
    // `at` is the index of the optional sub-mesh argument, which differs between the two commands;
    // when it is left out, sub-mesh 0 is taken.
    const long long submesh = a.size() > at ? NumberArgument::whole(a[at], 0, 1000) : 0;
    // A mesh without sub-mesh ranges is drawn as one.
    const std::size_t parts =
        r->mesh() ? std::max<std::size_t>(1, r->mesh()->submeshes().size()) : 1;
    const Material* m = r->drawnMaterial(static_cast<std::size_t>(submesh));
    // An index past the mesh's ranges is refused even if the renderer gives a material for it:
    // with 2 ranges, 0 and 1 pass and 2 is an error.
    if (!m || static_cast<std::size_t>(submesh) >= parts)
        error = path + " draws no sub-mesh " + std::to_string(submesh);
    // `error` must come in empty, since text left in it would turn a material that was found into
    // null.
    return error.empty() ? m : nullptr;
}

// Splits at white space, so "1 0.5 0" gives three numbers and an empty text gives none; the
// callers judge the count.
std::vector<float> numbers(const std::string& text) {
    std::istringstream in(text);
    std::vector<float> out;
    for (std::string word; in >> word;) out.push_back(NumberArgument::real32(word));
    return out;
}

std::string colourText(const glm::vec4& c) {
    std::ostringstream out;
    out.precision(3);
    out << std::fixed << c.r << " " << c.g << " " << c.b << " " << c.a;
    return out.str();
}

enum class Kind { Unset, Texture, Float, Colour };

// Which table of the material holds the property.
Kind kindOf(const Material& m, const std::string& property) {
    if (m.texture(property)) return Kind::Texture;
    // NaN is the fallback for a missing float, so a stored 0 still counts as set.
    if (!std::isnan(m.getFloat(property, std::nanf("")))) return Kind::Float;
    // A property that is present but neither a texture nor a float is taken for a colour.
    return m.hasProperty(property) ? Kind::Colour : Kind::Unset;
}

// What the material holds under the property, as the command prints it.
std::string valueText(const Material& m, const std::string& property) {
    switch (kindOf(m, property)) {
        case Kind::Texture:
            return m.texture(property)->name();
        case Kind::Float:
            return std::to_string(m.getFloat(property));
        case Kind::Colour:
            return colourText(m.color(property));
        case Kind::Unset:
            break;
    }
    return "(unset)";
}

bool colourMatches(const glm::vec4& have, const std::vector<float>& want) {
    for (std::size_t k = 0; k < want.size(); ++k)
        if (std::abs(have[static_cast<glm::length_t>(k)] - want[k]) > kColourTolerance)
            return false;
    return true;
}

std::string expectMaterial(const Args& a, CommandContext& c) {
    if (a.size() != 3 && a.size() != 4) return "usage";
    std::string error;
    const Material* m = drawn(c, a[0], a, 3, error);
    if (!m) return error;
    const std::string& property = a[1];
    const std::string& value = a[2];
    bool equal = false;
    // An unset property matches nothing, so `equal` stays false and the message below shows
    // "(unset)".
    const Kind kind = kindOf(*m, property);
    if (kind == Kind::Texture) equal = m->texture(property)->name() == value;
    if (kind == Kind::Float || kind == Kind::Colour) {
        const std::vector<float> want = numbers(value);
        // A float needs exactly one number, within 0.0001; any other count is just unequal, while
        // a wrong count for a colour gets its own message.
        if (kind == Kind::Float)
            equal = want.size() == 1 && std::abs(m->getFloat(property) - want[0]) <= 1e-4f;
        else if (want.size() == 3 || want.size() == 4)
            equal = colourMatches(m->color(property), want);
        else
            return property + " is a colour: \"R G B [A]\", not \"" + value + "\"";
    }
    if (equal) return "";
    return a[0] + " draws " + m->name() + " with " + property + " " + valueText(*m, property) +
           ", expected " + value;
}

std::string printMaterial(const Args& a, CommandContext& c) {
    if (a.size() != 2 && a.size() != 3) return "usage";
    std::string error;
    const Material* m = drawn(c, a[0], a, 2, error);
    if (!m) return error;
    c.out << a[0] << " " << a[1] << "=" << valueText(*m, a[1]) << " (" << m->name() << ")"
          << std::endl;
    return "";
}

}  // namespace

void MaterialCommands::registerAll(AutomationDriver& d) {
    d.addCommand("expect-material", "expect-material NAME PROPERTY VALUE [SUBMESH]",
                 expectMaterial);
    d.addPrintTopic("material", "print material NAME PROPERTY [SUBMESH]", printMaterial);
}

}  // namespace bl
