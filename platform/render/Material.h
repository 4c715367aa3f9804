#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/render/Texture.h"

namespace bl {

// A shared asset: a shader name plus named colours, textures, floats and keywords.
// The standard shader reads "_Color", "_MainTex", "_DetailAlbedoMap", "_Metallic", "_Glossiness",
// "_EmissionColor" and the keyword "_EMISSION"; other names are kept for scripts to read back.
class Material {
  public:
    enum class Blend { Opaque, Transparent };

    explicit Material(std::string name, std::string shader = "Standard");
    // A copy is an instance: same properties, its own name and version.
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    const std::string& name() const { return name_; }
    const std::string& shader() const { return shader_; }
    void setShader(std::string shader);

    void setColor(const std::string& property, const glm::vec4& color);
    // White when unset.
    glm::vec4 color(const std::string& property) const;
    void setTexture(const std::string& property, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> texture(const std::string& property) const;
    void setTextureScale(const std::string& property, const glm::vec2& scale);
    glm::vec2 textureScale(const std::string& property) const;
    void setFloat(const std::string& property, float value);
    float getFloat(const std::string& property, float fallback = 0.0f) const;
    bool hasProperty(const std::string& property) const;

    void enableKeyword(const std::string& keyword);
    void disableKeyword(const std::string& keyword);
    bool isKeywordEnabled(const std::string& keyword) const {
        return keywords_.count(keyword) != 0;
    }

    // "_Color" and "_MainTex".
    glm::vec4 color() const { return color("_Color"); }
    void setColor(const glm::vec4& c) { setColor("_Color", c); }
    std::shared_ptr<Texture> mainTexture() const { return texture("_MainTex"); }
    void setMainTexture(std::shared_ptr<Texture> t) { setTexture("_MainTex", std::move(t)); }

    Blend blend() const { return blend_; }
    void setBlend(Blend b);
    std::uint64_t version() const { return version_; }

  private:
    std::string name_;
    std::string shader_;
    std::map<std::string, glm::vec4> colors_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::map<std::string, glm::vec2> textureScales_;
    std::map<std::string, float> floats_;
    std::set<std::string> keywords_;
    Blend blend_ = Blend::Opaque;
    std::uint64_t version_ = 1;
};

}  // namespace bl
