#pragma once
// The command lines of Quintaro's programs, read straight from argv before
// any application object exists, so that --help, --version and a mistyped
// option are answered without a display. Each program names the options it
// takes; --help and --version are taken by all of them.

#include <vector>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace commandline {

struct Option {
    std::string_view name;      // with its dashes: "--topic"
    std::string_view valueName; // empty for a flag; otherwise the option takes a value, shown as this
};

// The options found on a command line, each with its value ("" for a flag).
struct Given {
    std::map<std::string, std::string, std::less<>> options;

    bool has(std::string_view name) const { return options.find(name) != options.end(); }
    std::string value(std::string_view name) const
    {
        const auto it = options.find(name);
        return it == options.end() ? std::string() : it->second;
    }
};

// What a program is called and what --help prints for it.
struct Program {
    std::string_view name;  // "quintaro-tables", also the start of every error line
    std::string_view usage; // the whole --help text
};

// Reads `argc`/`argv` from `first` on. "--help" and "--version" print the
// usage or the version on standard output and give status 0; an unknown
// option, an option given twice, a missing value or any other word prints
// one line on standard error and gives status 2. Otherwise the options
// given are in `given` and the result is empty. Options are read in order,
// so "--help" answers before a later mistake is seen. A value follows its
// option as the next argument or after "=".
std::optional<int> read(const Program &program, int argc, const char *const *argv, int first,
                        const std::vector<Option> &options, Given &given);

// Prints "<name>: <problem> (see '<name> --help')" on standard error and returns 2.
int fail(const Program &program, std::string_view problem);

// quintaro itself, which takes no other command line.
extern const Program Quintaro;

// The version line: "<name> <version>".
std::string versionLine(std::string_view name);

} // namespace commandline
