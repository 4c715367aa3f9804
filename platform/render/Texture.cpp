/*
 * Holds RGBA8 pixels that are given up front, made on first read, or absent for a render target.
 * The constructor checks the size and fills in white for missing data; the render-target and
 * deferred factories go through it and then drop that filling. Reads settle a pending maker first,
 * and replacing the pixels raises the version.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <stdexcept>

namespace bl {

namespace {

// Clamps, then adds a half to round to nearest: 0.5 becomes 127.5 + 0.5 = 128, and 1.0 stays at
// 255.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

Texture::Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : name_(std::move(name)), width_(width), height_(height), pixels_(std::move(rgba)) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("texture " + name_ + ": empty size");
    // Widened before multiplying, since the byte count can pass the range of int: 30000 x 30000
    // needs 3.6 billion.
    if (!pixels_.empty() && pixels_.size() != static_cast<std::size_t>(width) * height * 4)
        throw std::invalid_argument("texture " + name_ + ": pixel count does not match its size");
    if (pixels_.empty()) pixels_.assign(static_cast<std::size_t>(width) * height * 4, 255);
}

std::shared_ptr<Texture> Texture::create(std::string name, int width, int height,
                                         std::vector<std::uint8_t> rgba) {
    return std::make_shared<Texture>(std::move(name), width, height, std::move(rgba));
}

std::shared_ptr<Texture> Texture::solid(std::string name, const glm::vec4& color) {
    std::vector<std::uint8_t> px{toByte(color.r), toByte(color.g), toByte(color.b),
                                 toByte(color.a)};
    return create(std::move(name), 1, 1, std::move(px));
}

std::shared_ptr<Texture> Texture::renderTarget(std::string name, int width, int height) {
    auto t = std::make_shared<Texture>(std::move(name), width, height);
    // The constructor has filled this with white; clear() keeps the capacity, so shrink_to_fit()
    // asks for the memory back.
    t->pixels_.clear();
    t->pixels_.shrink_to_fit();
    t->renderTarget_ = true;
    t->wrap_ = Wrap::Clamp;
    return t;
}

std::shared_ptr<Texture> Texture::deferred(std::string name, int width, int height,
                                           PixelMaker make) {
    auto t = std::make_shared<Texture>(std::move(name), width, height);
    t->pixels_.clear();
    t->pixels_.shrink_to_fit();
    t->make_ = std::move(make);
    return t;
}

const std::vector<std::uint8_t>& Texture::pixels() const {
    // A maker that throws stays set and is called again on the next read; one that returns is
    // dropped and does not run again.
    if (make_) {
        std::vector<std::uint8_t> made = make_();
        make_ = nullptr;
        if (made.size() != static_cast<std::size_t>(width_) * height_ * 4)
            throw std::invalid_argument("texture " + name_ +
                                        ": pixel count does not match its size");
        pixels_ = std::move(made);
    }
    return pixels_;
}

void Texture::setPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    if (renderTarget_) throw std::logic_error("texture " + name_ + " is a render target");
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4)
        throw std::invalid_argument("texture " + name_ + ": pixel count does not match its size");
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    // A maker still pending would otherwise overwrite these pixels at the next read.
    make_ = nullptr;
    ++version_;
}

}  // namespace bl
