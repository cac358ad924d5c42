/*
 * Walks argv once and ends either with a filled Given or with an exit status for the caller to
 * return. Mistakes leave through fail, which gives them one wording and status 2, and print does
 * the writing for both streams. Options stored before a mistake stay in the Given, so its content
 * counts only when the result is empty.
 */
#include "base/command_line.h"

#include "build_config.h"

#include <cstdio>

namespace commandline {

namespace {
void print(std::FILE *stream, std::string_view text)
{
    // Written by length, since a string_view need not end in a zero byte.
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}
} // namespace

const Program Quintaro{
    "quintaro",
    "Usage: quintaro [--help | --version]\n"
    "\n"
    "Drills in Latin grammar: verb conjugations, noun declensions, pronouns and\n"
    "a verb-form quiz, with an English, German or Latin interface.\n"
    "\n"
    "Options:\n"
    "  --help     show this text and end\n"
    "  --version  show the version and end\n"
    "\n"
    "The options (vowel-length marks, sound, delay factor, interface language) are\n"
    "read at start-up from quintaro.ini in the working directory, and written there\n"
    "when the program is left through its Exit button; without a readable file the\n"
    "program starts with the defaults. Every judged answer is kept beside it in the\n"
    "pupil's record, quintaro-progress.sqlite. F1 shows the help in quintaro-help,\n"
    "and quintaro-tables prints every form the drills ask.\n"};

std::string versionLine(std::string_view name)
{
    return std::string(name) + " " QUINTARO_VERSION "\n";
}

int fail(const Program &program, std::string_view problem)
{
    // Put together first so that the message goes out in a single write.
    std::string line(program.name);
    line += ": ";
    line += problem;
    line += " (see '";
    line += program.name;
    line += " --help')\n";
    print(stderr, line);
    return 2;
}

std::optional<int> read(const Program &program, int argc, const char *const *argv, int first,
                        const std::vector<Option> &options, Given &given)
{
    const auto quoted = [](std::string_view text) { return "'" + std::string(text) + "'"; };
    for (int i = first; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "--help") {
            print(stdout, program.usage);
            return 0;
        }
        if (arg == "--version") {
            print(stdout, versionLine(program.name));
            return 0;
        }
        // The shortest option is two dashes and one character, so "--", "-h" and an empty argument
        // are refused here.
        if (arg.size() < 3 || arg.substr(0, 2) != "--")
            return fail(program, "unexpected argument " + quoted(arg));
        // The first "=" splits the word: "--topic=a=b" gives the name "--topic" and the value
        // "a=b". Without one, npos makes substr take the whole word.
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        const Option *option = nullptr;
        for (const Option &o : options)
            if (o.name == name)
                option = &o;
        if (!option)
            return fail(program, "unknown option " + quoted(name));
        if (given.has(name))
            return fail(program, "option " + quoted(name) + " given twice");
        std::string value;
        if (option->valueName.empty()) {
            if (equals != std::string_view::npos)
                return fail(program, "option " + quoted(name) + " takes no value");
        } else if (equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < argc) {
            // The next argument is taken whatever it looks like: "--topic --help" stores "--help"
            // as the value, and the increment keeps the loop from reading it as an option.
            value = argv[++i];
        } else {
            return fail(program, "option " + quoted(name) + " needs a value (" + std::string(option->valueName) + ")");
        }
        given.options.emplace(std::string(name), std::move(value));
    }
    return std::nullopt;
}

} // namespace commandline
