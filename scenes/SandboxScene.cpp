/*
 * Builds a small playable test scene in code: a world with a toy bus, a canvas of controls, sounds
 * and confetti. buildWorld() returns the renderer of the bus body, and SandboxPanel gathers it
 * with the horn, the confetti and the status label; the buttons and the slider call into that
 * panel. The panel uses these references without testing them, so build() has to fill them all
 * before the first frame. Meshes and textures come from a shared cache by name, while materials
 * are made anew.
 */
#include "scenes/SandboxScene.h"

#include <cstdio>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SynthSounds.h"
#include "platform/core/AssetCache.h"
#include "platform/core/Engine.h"
#include "platform/core/PointerEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/UiKit.h"

namespace bl {

namespace {

// Counts seconds on a label and in the saves, so a script can watch time pass.
class SandboxClock : public Behaviour {
  public:
    Ref<Text> label;

    void onFirstFrame() override {
        engine().log().info("Sandbox ready");
        startRoutine(tick());
    }

  private:
    // A coroutine that gives control back at each co_await, so the endless loop does not block the
    // frame. It waits before counting: the label reads "0 s" as built and "1 s" a second later.
    Routine tick() {
        for (;;) {
            co_await WaitSeconds{1.0};
            ++seconds_;
            label->setText(std::to_string(seconds_) + " s");
            // The count starts from 0 with each new clock and never reads the saved value, so a
            // later run overwrites it from 1 up.
            engine().prefs().setInt("sandboxSeconds", seconds_);
        }
    }
    int seconds_ = 0;
};

// Turns its object about the vertical axis.
class SandboxSpinner : public Behaviour {
  public:
    void everyFrame() override {
        // Scaled by the frame's time, so a full turn takes 4 seconds at 90 degrees a second
        // whatever the frame rate.
        yaw_ += 90.0f * static_cast<float>(engine().time().deltaTime());
        transform().setLocalEulerAngles({0.0f, yaw_, 0.0f});
    }

  private:
    float yaw_ = 0.0f;
};

// The toy bus: keys or the left stick drive it, a pointer drag turns it.
class SandboxBus : public Behaviour {
  public:
    void everyFrame() override {
        const auto* input = engine().system<InputSystem>();
        if (!input) return;
        const float dt = static_cast<float>(engine().time().deltaTime());
        yaw_ += input->axis("Horizontal") * 90.0f * dt;
        // A drag changes just yaw_; this write is what applies it. It comes before the move so
        // that forward() already points along the new heading.
        transform().setLocalEulerAngles({0.0f, yaw_, 0.0f});
        transform().translate(transform().forward() * (input->axis("Vertical") * 6.0f * dt), true);
    }
    // Half a degree for each unit dragged, with no frame time: the delta is already a distance, so
    // 100 units turn the bus by 50 degrees.
    void onPointerDrag(const PointerEvent& e) override { yaw_ += e.delta.x * 0.5f; }

  private:
    float yaw_ = 0.0f;
};

// The operations the sandbox buttons are bound to; each says in the log that it ran.
class SandboxPanel : public Behaviour {
  public:
    Ref<AudioSource> horn;
    Ref<ParticleSystem> confetti;
    Ref<MeshRenderer> body;
    Ref<Text> status;
    std::vector<glm::vec4> paints;

    void honk() {
        horn->play();
        say("Sandbox honk");
    }
    void celebrate() {
        confetti->play();
        say("Sandbox confetti");
    }
    void repaint(int index) {
        // The shared asset: every renderer using it changes colour.
        body->sharedMaterial()->setColor(paints.at(static_cast<std::size_t>(index)));
        say("Sandbox paint " + std::to_string(index));
    }
    void setVolume(float v) {
        if (auto* audio = engine().system<AudioSystem>()) audio->setListenerVolume(v);
    }

    void everyFrame() override {
        const auto* input = engine().system<InputSystem>();
        if (!input) return;
        char line[160];
        // Writes at most 159 characters and a terminating zero, so a long last message is cut off,
        // not written past the buffer.
        std::snprintf(
            line, sizeof line, "pointer %.0f,%.0f  steer %.2f  throttle %.2f  pads %zu  %s",
            input->pointerPosition().x, input->pointerPosition().y, input->axis("Horizontal"),
            input->axis("Vertical"), input->gamepads().size(), last_.c_str());
        status->setText(line);
    }

  private:
    void say(const std::string& what) {
        engine().log().info(what);
        last_ = what;
    }
    std::string last_;
};

// The sandbox's shapes and textures are the same in every build: made once per process.
template <class Make>
std::shared_ptr<Mesh> shape(const std::string& name, Make&& make) {
    // The name is the key: two shapes given the same name would share whichever mesh was made
    // first.
    return AssetCache<Mesh>::shared().get("sandbox_" + name, make);
}

std::shared_ptr<Texture> makeChecker(const std::string& name, glm::vec3 a, glm::vec3 b) {
    // Filled with 255 so that alpha is already opaque; the loop below writes just the three colour
    // channels.
    std::vector<std::uint8_t> px(64 * 64 * 4, 255);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Each half of the 64 pixels gives 0 or 1, and the colour is `a` where the two differ:
            // (40, 10) gives 1 ^ 0 and `a`, (40, 40) gives 1 ^ 1 and `b`.
            const glm::vec3 c = ((x / 32) ^ (y / 32)) ? a : b;
            for (int k = 0; k < 3; ++k)
                px[(y * 64 + x) * 4 + k] = static_cast<std::uint8_t>(c[k] * 255.0f);
        }
    return Texture::create(name, 64, 64, std::move(px));
}

std::shared_ptr<Texture> checker(const std::string& name, glm::vec3 a, glm::vec3 b) {
    return AssetCache<Texture>::shared().get("sandbox_" + name,
                                             [&] { return makeChecker(name, a, b); });
}

MeshRenderer& solid(GameObject& g, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> m) {
    return g.addComponent<MeshRenderer>(std::move(mesh), std::move(m));
}

// A new material on each call, not a cached one, so repainting the bus body leaves the other
// objects alone.
std::shared_ptr<Material> lit(const std::string& name, glm::vec4 color, float gloss = 0.3f) {
    auto m = std::make_shared<Material>(name);
    m->setColor(color);
    m->setFloat("_Glossiness", gloss);
    return m;
}

std::shared_ptr<Mesh> busBody() {
    return MeshBuilder()
        .roundedBox({2.5f, 2.6f, 10.0f}, 0.35f, 3, glm::translate(glm::mat4(1.0f), {0, 1.8f, 0}))
        .build("busbody");
}

// Slightly larger than the body, 2.56 against 2.5 wide, so the glass stands 0.03 proud on each
// side; flush faces would flicker. The windscreen straddles the front end at z = 5 for the same
// reason.
std::shared_ptr<Mesh> busWindows() {
    return MeshBuilder()
        .box({2.56f, 0.8f, 8.4f}, glm::translate(glm::mat4(1.0f), {0, 2.4f, 0.3f}))
        .box({2.3f, 0.9f, 0.06f}, glm::translate(glm::mat4(1.0f), {0, 2.3f, 5.0f}))
        .build("windows");
}

// The cylinders stand upright by default, so each is turned 90 degrees about z to put its axle
// across the bus, then moved. The height of 0.55 equals the radius, which rests the wheels on the
// ground.
std::shared_ptr<Mesh> busWheels() {
    MeshBuilder wheels;
    for (float z : {-3.2f, 3.2f})
        for (float x : {-1.2f, 1.2f})
            wheels.cylinder(0.55f, 0.4f, 20,
                            glm::rotate(glm::translate(glm::mat4(1.0f), {x, 0.55f, z}),
                                        glm::radians(90.0f), {0, 0, 1}));
    return wheels.build("wheels");
}

std::shared_ptr<Mesh> treeShape() {
    MeshBuilder t;
    // newSubMesh() separates trunk from crown, so the two materials in buildWorld() apply in this
    // order: bark, then leaves. The crown spans 1.6 to 4.4 and overlaps the trunk's top at 2,
    // leaving no gap.
    t.cylinder(0.25f, 2.0f, 10, glm::translate(glm::mat4(1.0f), {0, 1, 0})).newSubMesh();
    t.sphere(1.4f, 8, 12, glm::translate(glm::mat4(1.0f), {0, 3, 0}));
    return t.build("tree");
}

// Ground, road, a bus made of rounded parts, and a few props under the sun.
MeshRenderer& buildWorld(Scene& scene) {
    GameObject& cam = scene.createRoot("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0.0f, 7.0f, -16.0f});
    // Placed first, then aimed: the direction depends on where the camera stands.
    cam.transform().lookAt({0.0f, 1.0f, 0.0f});
    cam.addComponent<Camera>();
    GameObject& sun = scene.createRoot("Sun");
    sun.transform().setLocalEulerAngles({50.0f, -30.0f, 0.0f});
    sun.addComponent<Light>();

    GameObject& ground = scene.createRoot("ground");
    auto grass = lit("grass", {1, 1, 1, 1}, 0.05f);
    grass->setMainTexture(checker("grass", {0.36f, 0.55f, 0.3f}, {0.33f, 0.5f, 0.28f}));
    solid(ground,
          shape("ground",
                [] {
                    return MeshBuilder::makePlane({400, 400}, {50, 50});
                }),
          grass);
    GameObject& road = scene.createRoot("road");
    // Lifted by 0.01 because the ground lies at height 0, and two surfaces in one plane would
    // flicker.
    road.transform().setPosition({0.0f, 0.01f, 0.0f});
    solid(road,
          shape("road",
                [] {
                    return MeshBuilder::makePlane({8, 400});
                }),
          lit("asphalt", {0.2f, 0.21f, 0.23f, 1}, 0.1f));

    GameObject& bus = scene.createRoot("bus");
    bus.transform().setPosition({0.0f, 0.0f, 4.0f});
    MeshRenderer& paint = solid(bus.createChild("body"), shape("busbody", busBody),
                                lit("busbody", {0.98f, 0.75f, 0.1f, 1}, 0.7f));
    solid(bus.createChild("windows"), shape("windows", busWindows),
          lit("glass", {0.15f, 0.25f, 0.35f, 1}, 0.95f));
    solid(bus.createChild("wheels"), shape("wheels", busWheels),
          lit("tyre", {0.08f, 0.08f, 0.09f, 1}, 0.2f));
    bus.addComponent<SandboxBus>();

    GameObject& marker = scene.createRoot("marker");
    marker.transform().setPosition({5.0f, 1.0f, 0.0f});
    solid(marker,
          shape("marker",
                [] {
                    return MeshBuilder::makeBox({1.2f, 1.2f, 1.2f});
                }),
          lit("marker", {0.9f, 0.2f, 0.25f, 1}, 0.6f));
    marker.addComponent<SandboxSpinner>();
    for (int i = 0; i < 8; ++i) {
        GameObject& tree = scene.createRoot("tree" + std::to_string(i));
        // Odd trees get x = 9, even ones x = -9, and i / 2 in whole numbers picks the row: i = 5
        // gives x = 9 and z = -10 + 8 * 2 = 6.
        tree.transform().setPosition(
            {(i % 2 ? 9.0f : -9.0f), 0.0f, -10.0f + 8.0f * static_cast<float>(i / 2)});
        tree.addComponent<MeshRenderer>().setSharedMaterials(
            {lit("bark", {0.4f, 0.27f, 0.16f, 1}), lit("leaves", {0.2f, 0.5f, 0.22f, 1}, 0.15f)});
        tree.getComponent<MeshRenderer>()->setMesh(shape("tree", treeShape));
    }
    return paint;
}

}  // namespace

void SandboxScene::build(Scene& scene) {
    MeshRenderer& busBody = buildWorld(scene);
    UiKit kit;
    GameObject& canvas = kit.canvas(scene, "Canvas");
    Text& text = kit.label(canvas, "clock", "0 s", {0, 0}, {40, 30}, {300, 70}, 48.0f, true);
    text.setAlignment(Text::Align::Left);
    GameObject& hidden = kit.panel(canvas, "hiddenPanel", {0.5f, 0.5f}, {0, 0}, {600, 400});
    hidden.setActive(false);

    GameObject& clock = scene.createRoot("SandboxClock");
    clock.addComponent<SandboxClock>().label = &text;

    GameObject& confetti = scene.createRoot("Confetti");
    confetti.transform().setPosition({0.0f, 4.5f, 4.0f});
    ParticleSystem::Settings burst;
    // Stays quiet until celebrate() plays it. With a rate of 0, the particles come from the one
    // burst of 150.
    burst.playOnActivate = false;
    burst.burst = 150;
    burst.ratePerSecond = 0.0f;
    burst.duration = 0.1f;
    burst.speed = 7.0f;
    burst.spreadDegrees = 50.0f;
    burst.colors = {{1, 0.3f, 0.3f, 1}, {0.3f, 0.8f, 1, 1}, {1, 0.9f, 0.2f, 1}, {0.5f, 1, 0.4f, 1}};
    auto& particles = confetti.addComponent<ParticleSystem>(burst);

    GameObject& sounds = scene.createRoot("Sounds");
    auto& music = sounds.addComponent<AudioSource>(SynthSounds::musicLoop(0), true, 0.35f);
    music.setPlayOnAwake(true);
    auto& horn = sounds.addComponent<AudioSource>(SynthSounds::horn(0));

    GameObject& panelObject = scene.createRoot("SandboxPanel");
    auto& panel = panelObject.addComponent<SandboxPanel>();
    panel.horn = &horn;
    panel.confetti = &particles;
    panel.body = &busBody;
    // The paint buttons below send an index into this list, so the order has to follow kNames; a
    // shorter list would make at() throw in repaint().
    panel.paints = {{0.98f, 0.75f, 0.1f, 1}, {0.85f, 0.15f, 0.2f, 1}, {0.15f, 0.45f, 0.9f, 1}};

    GameObject& bar = kit.panel(canvas, "controls", {0, 1}, {40, -40}, {1840, 170});
    kit.button(bar, "honk", "Horn", {0, 0.5f}, {30, 0}, {300, 110})
        .bind<SandboxPanel>(panel, "honk", "",
                            [](SandboxPanel& p, const std::string&) { p.honk(); });
    kit.button(bar, "celebrate", "Confetti", {0, 0.5f}, {360, 0}, {300, 110})
        .bind<SandboxPanel>(panel, "celebrate", "",
                            [](SandboxPanel& p, const std::string&) { p.celebrate(); });
    for (int i = 0; i < 3; ++i) {
        static constexpr const char* kNames[] = {"Yellow", "Red", "Blue"};
        kit.button(bar, std::string("paint") + kNames[i], kNames[i], {0, 0.5f},
                   {700.0f + 240.0f * i, 0}, {220, 110})
            .bind<SandboxPanel>(
                panel, "repaint", std::to_string(i),
                [](SandboxPanel& p, const std::string& a) { p.repaint(std::stoi(a)); });
    }
    kit.label(bar, "volumeLabel", "Volume", {1, 0.5f}, {-40, -40}, {360, 50}, 32.0f);
    Slider& volume = kit.slider(bar, "volume", {1, 0.5f}, {-70, 25}, {300, 36}, 0.0f, 1.0f, 1.0f);
    // Holds its own Ref by value because the slider calls this after build() has returned and the
    // local reference is gone.
    volume.onValueChanged = [p = Ref<SandboxPanel>(panel)](float v) { p->setVolume(v); };

    Text& status = kit.label(canvas, "status", "", {0, 0}, {40, 110}, {1400, 50}, 30.0f);
    status.setAlignment(Text::Align::Left);
    status.setColor(kit.palette().muted);
    panel.status = &status;
    kit.label(canvas, "help",
              "Arrows/WASD or stick drive - drag the bus - Tab + Enter/A for buttons - F11", {1, 0},
              {-40, 30}, {1300, 50}, 28.0f)
        .setAlignment(Text::Align::TopRight);
}

}  // namespace bl
