#include "scenes/SandboxScene.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Text.h"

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
    Routine tick() {
        for (;;) {
            co_await WaitSeconds{1.0};
            ++seconds_;
            label->setText(std::to_string(seconds_) + " s");
            engine().prefs().setInt("sandboxSeconds", seconds_);
        }
    }
    int seconds_ = 0;
};

// Turns its object about the vertical axis.
class SandboxSpinner : public Behaviour {
  public:
    void everyFrame() override {
        yaw_ += 90.0f * static_cast<float>(engine().time().deltaTime());
        transform().setLocalEulerAngles({0.0f, yaw_, 0.0f});
    }

  private:
    float yaw_ = 0.0f;
};

}  // namespace

void SandboxScene::build(Scene& scene) {
    GameObject& canvas = scene.createRoot("Canvas");
    GameObject& label = canvas.createChild("clock");
    Text& text = label.addComponent<Text>();
    text.setText("0 s");
    GameObject& hidden = canvas.createChild("hiddenPanel");
    hidden.setActive(false);

    GameObject& clock = scene.createRoot("SandboxClock");
    clock.addComponent<SandboxClock>().label = &text;

    GameObject& marker = scene.createRoot("marker");
    marker.addComponent<SandboxSpinner>();
}

}  // namespace bl
