/*
 * Splits a string into UTF-8 characters and adds them to a label one by one, pausing after each.
 */
#include "level/Typewriter.h"

#include "platform/ui/Text.h"

namespace bl {

std::vector<std::string> Typewriter::characters(std::string_view text) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t n = 1;
        // Continuation bytes (10xxxxxx) belong to the character before them.
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
        out.emplace_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// The label and the text are taken by value, so the routine holds its own copies after the caller
// has returned.
Routine Typewriter::type(Ref<Text> label, std::string text, float letterDelay) {
    for (const std::string& c : characters(text)) {
        label->setText(label->text() + c);
        co_await WaitSeconds{letterDelay};
    }
}

}  // namespace bl
