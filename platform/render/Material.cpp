/*
 * Stores a material's properties in maps keyed by name and counts changes in version_. Each setter
 * raises the count, even when the value stays the same, so a reader can compare versions instead
 * of properties. Reading an unset name returns a default and adds no entry.
 */
#include "platform/render/Material.h"

namespace bl {

Material::Material(std::string name, std::string shader)
    : name_(std::move(name)), shader_(std::move(shader)) {}

// Copies the maps but shares the textures they point to. version_ is left out, so the copy starts
// again at 1. The suffix is added on each copy: "Wood" gives "Wood (Instance)", and copying that
// adds it once more.
Material::Material(const Material& other)
    : name_(other.name_ + " (Instance)"),
      shader_(other.shader_),
      colors_(other.colors_),
      textures_(other.textures_),
      textureScales_(other.textureScales_),
      floats_(other.floats_),
      keywords_(other.keywords_),
      blend_(other.blend_) {}

void Material::setShader(std::string shader) {
    shader_ = std::move(shader);
    ++version_;
}

void Material::setColor(const std::string& property, const glm::vec4& color) {
    colors_[property] = color;
    ++version_;
}

glm::vec4 Material::color(const std::string& property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? glm::vec4(1.0f) : it->second;
}

void Material::setTexture(const std::string& property, std::shared_ptr<Texture> texture) {
    // A null texture removes the entry instead of storing null, so hasProperty() does not count a
    // cleared texture.
    if (texture)
        textures_[property] = std::move(texture);
    else
        textures_.erase(property);
    ++version_;
}

std::shared_ptr<Texture> Material::texture(const std::string& property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}

void Material::setTextureScale(const std::string& property, const glm::vec2& scale) {
    textureScales_[property] = scale;
    ++version_;
}

glm::vec2 Material::textureScale(const std::string& property) const {
    auto it = textureScales_.find(property);
    return it == textureScales_.end() ? glm::vec2(1.0f) : it->second;
}

void Material::setFloat(const std::string& property, float value) {
    floats_[property] = value;
    ++version_;
}

float Material::getFloat(const std::string& property, float fallback) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? fallback : it->second;
}

bool Material::hasProperty(const std::string& property) const {
    // Texture scales are not consulted: a name with nothing but a scale set reports false.
    return colors_.count(property) || textures_.count(property) || floats_.count(property);
}

void Material::enableKeyword(const std::string& keyword) {
    keywords_.insert(keyword);
    ++version_;
}

void Material::disableKeyword(const std::string& keyword) {
    keywords_.erase(keyword);
    ++version_;
}

void Material::setBlend(Blend b) {
    blend_ = b;
    ++version_;
}

}  // namespace bl
