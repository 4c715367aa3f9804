#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace bl {

// A shared image asset, RGBA8 rows from the top. A render target has no pixels of its own: a
// camera draws into it and the GPU keeps the result.
class Texture {
  public:
    enum class Filter { Linear, Nearest };
    enum class Wrap { Repeat, Clamp };
    using PixelMaker = std::function<std::vector<std::uint8_t>()>;

    Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba = {});

    static std::shared_ptr<Texture> create(std::string name, int width, int height,
                                           std::vector<std::uint8_t> rgba);
    static std::shared_ptr<Texture> solid(std::string name, const glm::vec4& color);
    static std::shared_ptr<Texture> renderTarget(std::string name, int width, int height);
    // Pixels made when they are first read (a GPU upload): a headless run, which uploads
    // nothing, never makes them. `make` returns width * height RGBA pixels.
    static std::shared_ptr<Texture> deferred(std::string name, int width, int height,
                                             PixelMaker make);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const;
    void setPixels(int width, int height, std::vector<std::uint8_t> rgba);
    bool isRenderTarget() const { return renderTarget_; }

    Filter filter() const { return filter_; }
    void setFilter(Filter f) {
        filter_ = f;
        ++version_;
    }
    Wrap wrap() const { return wrap_; }
    void setWrap(Wrap w) {
        wrap_ = w;
        ++version_;
    }
    // Bumped on every change so a GPU copy knows when to upload again.
    std::uint64_t version() const { return version_; }

  private:
    std::string name_;
    int width_;
    int height_;
    mutable std::vector<std::uint8_t> pixels_;
    mutable PixelMaker make_;  // set until a deferred texture's pixels are made
    bool renderTarget_ = false;
    Filter filter_ = Filter::Linear;
    Wrap wrap_ = Wrap::Repeat;
    std::uint64_t version_ = 1;
};

}  // namespace bl
