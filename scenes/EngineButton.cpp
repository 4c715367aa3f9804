/*
 * Draws the button's two faces pixel by pixel, builds the button and keeps its look in step with
 * the engine. A press only asks the current player vehicle to toggle its engine; the look changes
 * when the vehicle calls onEngineToggled, which leads to showToggled(). For that, followManager()
 * must have been given the vehicle, and the manager in destroyme::dm must hold the button and both
 * sprites.
 */
#include "scenes/EngineButton.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "level/destroyme.h"
#include "platform/core/AssetCache.h"
#include "platform/core/Engine.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/Animator.h"
#include "platform/ui/BoundShortcut.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehiclePackage.h"
#include "scenes/UiKit.h"
#include "shell/SoundManager.h"

namespace bl {

namespace {

constexpr int kSprite = 128;

// Coverage of a power sign centred at (0.5, 0.4) of the face: a ring open at the top and a bar
// through the gap, anti-aliased over one pixel.
float powerSign(float x, float y) {
    // With a face of 128 pixels the sign's centre is at (64, 51.2), its ring has a radius of 25.6
    // and half the stroke is 5.76. Negative py is above the centre.
    const float px = x - 0.5f * kSprite, py = y - 0.4f * kSprite;
    const float r = 0.2f * kSprite, half = 0.045f * kSprite;
    const float d = std::hypot(px, py);
    const bool gap = py < 0.0f && std::abs(px) < 0.55f * r;
    // Coverage falls from 1 to 0 across the pixel at the stroke's edge: at 5.76 from the ring's
    // middle line it is 0.5, at 6.26 it is 0.
    float ring = gap ? 0.0f : std::clamp(half - std::abs(d - r) + 0.5f, 0.0f, 1.0f);
    const float barX = half - std::abs(px) + 0.5f;
    // Positive only between 1.25 r and 0.1 r above the centre, so the bar runs from 32 to 2.56
    // pixels above it and pokes out through the gap.
    const float barY = std::min(py + 1.25f * r, -0.1f * r - py);
    const float bar = std::clamp(std::min(barX, barY + 0.5f), 0.0f, 1.0f);
    return std::max(ring, bar);
}

std::shared_ptr<Texture> makeFace(const std::string& name, const glm::vec3& disc) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(kSprite) * kSprite * 4);
    const float c = 0.5f * kSprite;
    for (int y = 0; y < kSprite; ++y)
        for (int x = 0; x < kSprite; ++x) {
            // Samples at pixel centres, which keeps the disc symmetrical; its radius is half the
            // sprite, so the corners get alpha 0.
            const float fx = x + 0.5f, fy = y + 0.5f;
            const float edge = std::clamp(c - std::hypot(fx - c, fy - c) + 0.5f, 0.0f, 1.0f);
            const glm::vec3 rgb = glm::mix(disc, glm::vec3(1.0f), powerSign(fx, fy));
            std::uint8_t* p = &px[(static_cast<std::size_t>(y) * kSprite + x) * 4];
            for (int i = 0; i < 3; ++i) p[i] = static_cast<std::uint8_t>(rgb[i] * 255.0f);
            p[3] = static_cast<std::uint8_t>(edge * 255.0f);
        }
    auto t = Texture::create(name, kSprite, kSprite, std::move(px));
    t->setWrap(Texture::Wrap::Clamp);
    return t;
}

// The first and last keys are both scale 1, so one run joins the next without a jump.
std::shared_ptr<AnimationClip> pulse() {
    auto clip = std::make_shared<AnimationClip>("pulse", true);
    clip->track("", AnimationClip::Property::Scale,
                {{0.0f, glm::vec3(1.0f)}, {0.5f, glm::vec3(1.1f)}, {1.0f, glm::vec3(1.0f)}});
    return clip;
}

// The caption sits under the sign, small enough for the round face.
void caption(Button& b) {
    GameObject* label = b.gameObject().findChild("Text");
    if (!label) return;
    label->getComponent<RectTransform>()->place({0.5f, 1}, {0, -14}, {EngineButton::kSize, 44},
                                                {0.5f, 1});
    label->getComponent<Text>()->setFontSize(24.0f);
}

}  // namespace

// The cache finds a face by its name, so the two states need different names to keep their own
// colours.
std::shared_ptr<Texture> EngineButton::sprite(bool on) {
    const std::string name = on ? "engineon" : "engineoff";
    return AssetCache<Texture>::shared().get(name, [&] {
        return makeFace(name, on ? glm::vec3(0.16f, 0.62f, 0.3f) : glm::vec3(0.78f, 0.2f, 0.18f));
    });
}

EngineButton::Made EngineButton::build(UiKit& kit, GameObject& parent, glm::vec2 anchor,
                                       glm::vec2 position) {
    // The object reference stays empty until the button has been made, and is filled in at the
    // end.
    Made out{{}, sprite(true), sprite(false)};
    Button& b = kit.button(parent, "engine", "ENGINE (E)", anchor, position, {kSize, kSize});
    // The face is the sprite itself, whole and untinted.
    Image& face = *b.gameObject().getComponent<Image>();
    face.setSprite(out.engineoff);
    face.setColor(glm::vec4(1.0f));
    face.setSliceBorder(0.0f);
    caption(b);
    b.gameObject().addComponent<BoundShortcut>(ControlAction::Engine);
    Engine* engine = &parent.engine();
    // The vehicle is looked up at each press, so the button follows a change of player vehicle;
    // with no vehicle a press does nothing.
    b.bind("toggleEngine", "", [engine](const std::string&) {
        if (VehicleController* v = VehiclePackage::of(*engine).playerVehicle()) v->toggleEngine();
    });
    // Pulses until the engine first runs.
    b.gameObject().addComponent<Animator>().addState("pulse", pulse());
    out.engine = b.gameObject();
    return out;
}

void EngineButton::showToggled(const Made& button, bool running) {
    GameObject* g = button.engine.get();
    // Without the button object nothing happens, not even the click sound.
    if (!g) return;
    if (auto* face = g->getComponent<Image>())
        face->setSprite(running ? button.engineon : button.engineoff);
    if (auto* animator = g->getComponent<Animator>()) animator->setEnabled(!running);
    if (!running) return;
    g->setActive(false);
    if (SoundManager* sound = SoundManager::_SoundManager.get()) sound->playEngineClickSound();
}

void EngineButton::followManager(VehicleController& vehicle) {
    // The lambda captures nothing and finds the manager at each toggle, so it holds no button or
    // manager that could be gone by then.
    vehicle.onEngineToggled = [](bool running) {
        if (destroyme* m = destroyme::dm.get())
            showToggled({m->engine, m->engineon, m->engineoff}, running);
    };
}

}  // namespace bl
