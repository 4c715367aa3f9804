/*
 * Reads a script and runs its lines in order against a live engine. runFile loads the text and
 * passes it to runText, which tokenizes each line and hands it to runLine; that finds the handler
 * by the first word and returns an empty string for success or else a reason. The first reason
 * stops the script. Handlers print into a buffer, so their output reaches the terminal only after
 * escaping.
 */
#include "app/AutomationDriver.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/CoreCommands.h"
#include "app/RewardCommands.h"
#include "app/TypeTextCommand.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace bl {

AutomationDriver::AutomationDriver(CommandContext context) : context_(std::move(context)) {
    addCommand(
        "print", "print TOPIC ...",
        [this](const std::vector<std::string>& args, CommandContext& c) { return print(args, c); });
    CoreCommands::registerAll(*this);
    RewardCommands::registerAll(*this);
    TypeTextCommand::registerWith(*this);
    addCommand("quit", "quit", [this](const std::vector<std::string>&, CommandContext&) {
        quit_ = true;
        return std::string();
    });
}

void AutomationDriver::addCommand(const std::string& name, const std::string& usage,
                                  CommandHandler handler) {
    commands_[name] = Command{usage, std::move(handler)};
}

void AutomationDriver::addPrintTopic(const std::string& topic, const std::string& usage,
                                     CommandHandler handler) {
    printTopics_[topic] = Command{usage, std::move(handler)};
}

std::string AutomationDriver::print(const std::vector<std::string>& args, CommandContext& c) {
    if (args.empty()) return "usage: print TOPIC (one of the topics below)";
    auto it = printTopics_.find(args[0]);
    if (it == printTopics_.end()) return "cannot print '" + args[0] + "'";
    // A bare "usage" from the pref topic becomes "usage: print pref KEY" here. runLine tests for
    // the exact word, so it does not add print's own usage on top.
    std::string why = it->second.handler(std::vector<std::string>(args.begin() + 1, args.end()), c);
    if (why.rfind("usage", 0) == 0) why += ": " + it->second.usage;
    return why;
}

// Splits on spaces, tabs and carriage returns, so scripts with CRLF line ends work too. Quotes may
// open inside a word: ab"c d" gives the one token abc d. A # starts a comment only between tokens,
// so a#b stays whole.
std::vector<std::string> AutomationDriver::tokenize(const std::string& line, std::string& error) {
    std::vector<std::string> out;
    std::string current;
    bool inQuotes = false, hasToken = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (inQuotes) {
            if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                current += line[++i];
            } else if (c == '"') {
                inQuotes = false;
            } else {
                current += c;
            }
        } else if (c == '"') {
            // Set at the opening quote, so "" gives an empty argument rather than none.
            inQuotes = hasToken = true;
        } else if (c == '#' && !hasToken) {
            break;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (hasToken) out.push_back(current);
            current.clear();
            hasToken = false;
        } else {
            current += c;
            hasToken = true;
        }
    }
    if (inQuotes) error = "unterminated quote";
    if (hasToken) out.push_back(current);
    return out;
}

// Needs at least one token; runText skips lines that have none.
std::string AutomationDriver::runLine(const std::vector<std::string>& tokens) {
    auto it = commands_.find(tokens[0]);
    if (it == commands_.end()) return "unknown command '" + tokens[0] + "'";
    std::vector<std::string> args(tokens.begin() + 1, tokens.end());
    std::ostringstream printed;
    // Same engine and frame callback as context_, but output goes to a local buffer. It is shown
    // after the try block, so what a command printed before it failed or threw is not lost.
    CommandContext c{context_.engine, printed, context_.runFrames, context_.frameSeconds};
    std::string why;
    try {
        why = it->second.handler(args, c);
        if (why == "usage") why += ": " + it->second.usage;
    } catch (const std::exception& e) {
        why = std::string(e.what()) + " (usage: " + it->second.usage + ")";
    }
    showPrinted(printed.str());
    return why;
}

// What a command prints may quote saved values or names from files: shown escaped, line by line,
// as log lines are, so no control character reaches the terminal raw.
void AutomationDriver::showPrinted(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) context_.out << Log::printable(line) << '\n';
    context_.out.flush();
}

int AutomationDriver::runText(const std::string& text, std::ostream& err) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    // quit_ is not reset: after a quit command, a further runText on this driver runs no line and
    // returns 0.
    while (!quit_ && std::getline(in, line)) {
        ++number;
        std::string error;
        const auto tokens = tokenize(line, error);
        // Blank and comment lines are skipped but counted, so a reported number matches the line
        // in the file.
        if (error.empty() && tokens.empty()) continue;
        if (error.empty()) error = runLine(tokens);
        if (!error.empty()) {
            // The reason may quote game texts or script bytes: shown escaped, as log lines are.
            err << "script:" << number << ": " << Log::printable(error) << std::endl;
            return 1;
        }
        if (context_.engine.quitRequested()) break;
    }
    return 0;
}

int AutomationDriver::runFile(const std::string& path, std::ostream& err) {
    std::string text, why;
    if (!readScript(path, text, why)) {
        err << "script:0: " << Log::printable(why) << std::endl;
        return 1;
    }
    return runText(text, err);
}

// A script that runs nothing is a mistake (a directory, an empty file or device), not a pass.
bool AutomationDriver::readScript(const std::string& path, std::string& text, std::string& why) {
    std::error_code ec;
    // Tested first because some platforms open a directory as a stream and fail only on reading. A
    // missing path gives false here and is reported by the stream check below.
    if (std::filesystem::is_directory(path, ec)) {
        why = path + " is a directory, not a script";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    if (file) content << file.rdbuf();
    // An empty file sets failbit on content, not on file, so it passes this test and gets the
    // message about being empty.
    if (!file || file.bad()) {
        why = "cannot read " + path;
        return false;
    }
    text = content.str();
    if (text.empty()) why = path + " is empty: no command to run";
    return !text.empty();
}

}  // namespace bl
