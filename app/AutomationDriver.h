#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/CommandContext.h"

namespace bl {

// Runs an automation script: one command a line, `#` comments, double quotes around arguments
// with spaces. A failed expectation or a bad command stops the script with `script:LINE: why`.
class AutomationDriver {
  public:
    // Returns "" on success, else why the command failed.
    using CommandHandler =
        std::function<std::string(const std::vector<std::string>& args, CommandContext& ctx)>;

    explicit AutomationDriver(CommandContext context);

    void addCommand(const std::string& name, const std::string& usage, CommandHandler handler);
    // `print TOPIC ARGS...` goes to the handler of TOPIC (it gets the arguments after TOPIC).
    void addPrintTopic(const std::string& topic, const std::string& usage, CommandHandler handler);
    bool hasCommand(const std::string& name) const { return commands_.count(name) != 0; }

    // Exit code: 0 when the script ran to its end (or to `quit`), 1 at the first failure.
    int runFile(const std::string& path, std::ostream& err);
    int runText(const std::string& text, std::ostream& err);

    static std::vector<std::string> tokenize(const std::string& line, std::string& error);
    CommandContext& context() { return context_; }

  private:
    struct Command {
        std::string usage;
        CommandHandler handler;
    };
    static bool readScript(const std::string& path, std::string& text, std::string& why);
    std::string runLine(const std::vector<std::string>& tokens);

    void showPrinted(const std::string& text);

    CommandContext context_;
    std::string print(const std::vector<std::string>& args, CommandContext& c);

    std::map<std::string, Command> commands_;
    std::map<std::string, Command> printTopics_;
    bool quit_ = false;
};

}  // namespace bl
