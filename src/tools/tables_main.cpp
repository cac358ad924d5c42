#include "tools/tables.h"

#include "record/class_report.h"

#include <QCoreApplication>

namespace tables {

namespace {

const commandline::Program Program{
    "quintaro-tables",
    "Usage: quintaro-tables COMMAND [OPTION...]\n"
    "\n"
    "Prints every form Quintaro can ask, as tab-separated UTF-8 text with one\n"
    "header line, for proofreading the word lists and for worksheets.\n"
    "\n"
    "Commands:\n"
    "  verbs [--marks [--macrons]]     every form of every verb of the lexicon\n"
    "  infinitives [--marks [--macrons]]\n"
    "                                  the infinitive of every verb\n"
    "  translations --language English|German\n"
    "                                  the translation line of every verb form\n"
    "  labels --language L             the conjugation and tense titles\n"
    "  nouns [--marks [--macrons]] [--language L]\n"
    "                                  the forms, gloss line and heading of every noun\n"
    "  pronouns [--marks [--macrons]]  every cell of the pronoun table\n"
    "  adjectives [--marks [--macrons]]\n"
    "                                  every form of every adjective in the three\n"
    "                                  degrees and genders\n"
    "  progress FOLDER...              the class report: per pupil folder and area the\n"
    "                                  answers, the share right at the first try, the\n"
    "                                  forms due and the last answer's date\n"
    "  worksheet KIND [NUMBER...] --pdf FILE [--key|--key-only] [--blanks B]\n"
    "            [--seed N] [--marks [--macrons]] [--language L]\n"
    "                                  a worksheet to fill in, as a PDF file; KIND is\n"
    "                                  verb CONJUGATION [ENTRY], tense TENSE,\n"
    "                                  noun CLASS [ENTRY], nouns (one of every class),\n"
    "                                  pronouns GROUP, or mixed [--count N] [--from FOLDER]\n"
    "                                  [--exercises verbs,nouns,pronouns] (single forms;\n"
    "                                  --from: a pupil's due and most-missed forms first)\n"
    "\n"
    "Options:\n"
    "  --marks       write long vowels with the length mark, a colon (lauda:re)\n"
    "  --macrons     with --marks: write long vowels as macron letters (laudāre)\n"
    "  --language L  the interface language the texts are in: English, German or\n"
    "                Latin (nouns: English when not given)\n"
    "  --pdf FILE    the worksheet's file (written whole, or not at all)\n"
    "  --key         the answer key on pages of its own after the sheet\n"
    "  --key-only    the answer key alone (with the sheet's --seed: a second file)\n"
    "  --blanks B    which forms are left blank: all (the default), alternate, or a\n"
    "                percentage; the first form of every column stays given\n"
    "  --seed N      the same seed gives the same sheet (it is on the sheet's footer)\n"
    "  --help        show this text and end\n"
    "  --version     show the version and end\n"
    "\n"
    "quintaro-tables reads no settings file (quintaro.ini is Quintaro's own).\n"};

const commandline::Option Marks{"--marks", {}};
const commandline::Option Macrons{"--macrons", {}};
const commandline::Option Language{"--language", "L"};

// Each command with the options it takes.
struct Command {
    std::string_view name;
    std::vector<commandline::Option> options;
    int (*run)(const Options &, QTextStream &);
};

const Command Commands[] = {
    {"verbs", {Marks, Macrons}, verbs},
    {"infinitives", {Marks, Macrons}, infinitives},
    {"translations", {Language}, translations},
    {"labels", {Language}, labels},
    {"nouns", {Marks, Macrons, Language}, nouns},
    {"pronouns", {Marks, Macrons}, pronouns},
    {"adjectives", {Marks, Macrons}, adjectives},
};

} // namespace

int fail(std::string_view problem)
{
    return commandline::fail(Program, problem);
}

QString text(const Options &options, std::string_view name)
{
    return QString::fromStdString(options.value(name));
}

QString lengthMark(const Options &options)
{
    return options.has("--marks") ? QStringLiteral(":") : QString();
}

} // namespace tables

int main(int argc, char *argv[])
{
    if (argc < 2)
        return tables::fail("no command given");
    const std::string_view command = argv[1];
    if (command == "worksheet")
        return tables::worksheet(tables::Program, argc, argv);
    if (command == "progress") {
        // Takes folders rather than options; --help and --version as everywhere.
        for (int i = 2; i < argc; ++i) {
            if (argv[i][0] == '-') {
                tables::Options none;
                if (const std::optional<int> status = commandline::read(tables::Program, argc, argv, i, {}, none))
                    return *status;
            }
        }
        if (argc < 3)
            return tables::fail("progress needs at least one pupil folder");
        QCoreApplication app(argc, argv);
        QTextStream out(stdout);
        QTextStream err(stderr);
        out.setEncoding(QStringConverter::Utf8);
        err.setEncoding(QStringConverter::Utf8);
        record::ReportOptions report;
        // The folders in their own bytes: a name that is not UTF-8 still opens.
        for (int i = 2; i < argc; ++i)
            report.folders << QByteArray(argv[i]);
        return record::classReport(report, out, err);
    }
    for (const tables::Command &c : tables::Commands) {
        if (command != c.name)
            continue;
        tables::Options options;
        if (const std::optional<int> status = commandline::read(tables::Program, argc, argv, 2, c.options, options))
            return *status;
        if (options.has("--macrons") && !options.has("--marks"))
            return tables::fail("--macrons needs --marks");
        QCoreApplication app(argc, argv);
        QTextStream out(stdout);
        out.setEncoding(QStringConverter::Utf8);
        const int status = c.run(options, out);
        out.flush();
        return status;
    }
    if (command.substr(0, 1) == "-") {
        tables::Options none; // --help, --version, or an unknown option
        if (const std::optional<int> status = commandline::read(tables::Program, argc, argv, 1, {}, none))
            return *status;
    }
    return tables::fail("unknown command '" + std::string(command) + "'");
}
