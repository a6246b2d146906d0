// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Splitting a command line into name=value parameters.

#include <string>
#include <string_view>
#include <vector>

namespace Qorlu {

struct CommandLineParam {
    std::string name;
    std::string value;
    bool operator==(const CommandLineParam&) const = default;
};

// A double quote toggles quoting and is dropped; an unquoted blank or a
// closing quote ends a parameter; the first "=" switches from the name to the
// value (later ones belong to the value, so paths may hold "="). Parameters
// with an empty name are dropped.
std::vector<CommandLineParam> SplitCommandLine(std::string_view text);

// The text after the program name: a quoted name runs to its closing quote,
// an unquoted one to the next blank.
std::string_view SkipProgramName(std::string_view commandLine);

// One parameter per argument (the shell has already split and unquoted
// them), each cut at its first "=".
std::vector<CommandLineParam> ParamsFromArguments(const std::vector<std::string>& args);

// This process's arguments after the program name, read from /proc/self/cmdline.
std::vector<std::string> ProcessArguments();

// The options AppBase::HandleCommandLineParam understands.
bool IsApplicationOption(std::string_view name);

// What a start's arguments ask for, decided before anything is made on
// disk: the first of --help (or -h), --version and an unknown option wins.
// The application's own options (those of an AppBase subclass) are named by
// the caller, so that they are not taken for mistakes.
struct StartRequest {
    enum class Kind { Run, Help, Version, UnknownOption };
    Kind kind = Kind::Run;
    std::string option;  // the unknown option, as given
    bool operator==(const StartRequest&) const = default;
};
StartRequest ReadStartRequest(const std::vector<std::string>& args,
                              const std::vector<std::string_view>& ownOptions = {});

}  // namespace Qorlu
