#pragma once

namespace bl {

// Turns the window's text input (SDL's composed UTF-8 text, with the platform's input methods)
// on while a text field is being edited, and off again. Nothing when no SDL window runs.
class SdlTextInput {
  public:
    static void start();
    static void stop();
};

}  // namespace bl
