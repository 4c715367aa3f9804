#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace bl {

class Slider;
class Text;

// The splash: loading music, an app-open ad after 7 seconds, the bar from 0 to 100, then the
// main menu.
class splashscript : public Behaviour {
  public:
    Ref<Text> percentage_txt;
    Ref<Slider> slider;

    void onFirstFrame() override;
    void UpdateSlider(float value);
    Routine loadscene();
    // Quality level from the device's memory; bound to the splash scene's start-up event.
    void setQuality();
    static int qualityForMemory(int megabytes);

  private:
    Routine startup();
};

}  // namespace bl
