/*
 * Parses the options, installs the quit signals and runs the application, or exits early with
 * parse's code.
 */
#include "app/AppOptions.h"
#include "app/Application.h"
#include "platform/os/QuitSignals.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = bl::AppOptions::parse(argc, argv, exitCode);
    if (!options) return exitCode;
    bl::QuitSignals::install();
    return bl::Application(std::move(*options)).run();
}
