// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/command_line.h"

#include <algorithm>
#include <cstdio>

namespace Qorlu {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Cuts at the first '=' only, so "-demofile=a=b" gives name "-demofile" and value "a=b". Without
// an '=', the value is empty.
CommandLineParam SplitAtEquals(std::string_view arg) {
    size_t eq = arg.find('=');
    if (eq == std::string_view::npos) return {std::string(arg), {}};
    return {std::string(arg.substr(0, eq)), std::string(arg.substr(eq + 1))};
}

}  // namespace

std::vector<CommandLineParam> SplitCommandLine(std::string_view text) {
    std::vector<CommandLineParam> params;
    CommandLineParam current;
    bool quoted = false;
    bool inValue = false;
    // Ends the parameter being built and keeps it only if its name is non-empty, so "=x" on its
    // own is dropped. It then resets everything for the next parameter.
    auto finish = [&] {
        if (!current.name.empty()) params.push_back(std::move(current));
        current = {};
        inValue = false;
    };
    for (char c : text) {
        // Quotes are dropped, and an '=' still splits inside them: `"c d=e=f"` gives name "c d"
        // and value "e=f", ended by the closing quote.
        if (c == '"') {
            quoted = !quoted;
            if (!quoted) finish();
        } else if (!quoted && IsBlank(c)) {
            finish();
        } else if (c == '=' && !inValue) {
            inValue = true;
        } else {
            (inValue ? current.value : current.name) += c;
        }
    }
    // The last parameter has no blank after it, and an unclosed quote is also ended here.
    finish();
    return params;
}

std::string_view SkipProgramName(std::string_view commandLine) {
    size_t start = 0;
    // Example: `"my prog" -play=x` skips to the closing quote, then past the blank after it, and
    // returns "-play=x". An unclosed quote or no blank at all leaves no parameters.
    if (!commandLine.empty() && commandLine.front() == '"') {
        size_t close = commandLine.find('"', 1);
        if (close == std::string_view::npos) return {};
        start = close + 1;
    }
    size_t blank = commandLine.find_first_of(" \t", start);
    if (blank == std::string_view::npos) return {};
    return commandLine.substr(blank + 1);
}

std::vector<CommandLineParam> ParamsFromArguments(const std::vector<std::string>& args) {
    std::vector<CommandLineParam> params;
    for (const std::string& arg : args) {
        CommandLineParam param = SplitAtEquals(arg);
        if (!param.name.empty()) params.push_back(std::move(param));
    }
    return params;
}

std::vector<std::string> ProcessArguments() {
    // Far beyond any real command line; keeps a hostile one from using memory.
    constexpr size_t MaxBytes = 1u << 20;
    std::vector<std::string> args;
    // The kernel gives the arguments as NUL-terminated strings, with the program name first.
    std::FILE* file = std::fopen("/proc/self/cmdline", "rb");
    if (!file) return args;
    std::string text;
    char buffer[4096];
    size_t n;
    while (text.size() < MaxBytes && (n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    std::fclose(file);
    size_t start = 0;
    bool first = true;
    while (start < text.size()) {
        size_t end = text.find('\0', start);
        if (end == std::string::npos) end = text.size();
        // The first string is the program name and is skipped. The trailing NUL ends the loop
        // without adding an empty argument, but an empty argument between two NULs is kept.
        if (!first) args.emplace_back(text, start, end - start);
        first = false;
        start = end + 1;
    }
    return args;
}

bool IsApplicationOption(std::string_view name) {
    static constexpr std::string_view kOptions[] = {"-play",     "-playnum", "-record",      "-recnum",
                                                    "-demofile", "-crash",   "-screensaver", "-changedir"};
    return std::find(std::begin(kOptions), std::end(kOptions), name) != std::end(kOptions);
}

StartRequest ReadStartRequest(const std::vector<std::string>& args, const std::vector<std::string_view>& ownOptions) {
    for (const CommandLineParam& param : ParamsFromArguments(args)) {
        // Arguments are checked in order and the first that decides wins, so "-x --help" reports
        // -x as unknown. A value after '=' is never looked at.
        if (param.name == "--help" || param.name == "-h") return {StartRequest::Kind::Help, {}};
        if (param.name == "--version") return {StartRequest::Kind::Version, {}};
        if (!IsApplicationOption(param.name) &&
            std::find(ownOptions.begin(), ownOptions.end(), param.name) == ownOptions.end())
            return {StartRequest::Kind::UnknownOption, param.name};
    }
    return {};
}

}  // namespace Qorlu
