/*
 * Turns a quintaro-tables command line into one command's run and exit status. The first argument
 * picks the command: worksheet and progress get the whole argv and read it themselves, words is
 * checked here, and any other name is looked up in the table the exercises supply. For words and
 * the table commands the arguments are checked before a QCoreApplication or an output stream
 * exists, so a refused command line prints no header line or rows. One program description, built
 * on first use, serves the parsing, the usage text and the error reports.
 */
#include "tools/tables.h"

#include "base/exercise_table.h"
#include "exercises/all_exercises.h"


#include <QCoreApplication>

namespace tables {

namespace {

// The usage text; the exercises' commands (exercisehooks::tablesCommands())
// stand between its head and its tail.
const char *const UsageHead =
    "Usage: quintaro-tables COMMAND [OPTION...]\n"
    "\n"
    "Prints every form Quintaro can ask, as tab-separated UTF-8 text with one\n"
    "header line, for proofreading the word lists and for worksheets.\n"
    "\n"
    "Commands:\n";
const char *const UsageTail =
    "  words FILE                      check a teacher's word list: one row per good\n"
    "                                  line (line, kind, class, parts, meaning), each\n"
    "                                  bad line as FILE:LINE: message on standard\n"
    "                                  error; status 1 when a line was refused\n"
    "  progress [--language L] [--cases] [--missed N] [--since DATE|--days N]\n"
    "           [--pdf FILE] FOLDER...\n"
    "                                  the class report: per pupil folder, exercise and\n"
    "                                  area (named as the choosers name it, with its\n"
    "                                  number) the answers, the share right at the first\n"
    "                                  try, the forms due and the last answer's date; a\n"
    "                                  row for a folder without a record too\n"
    "  worksheet KIND [NUMBER...] --pdf FILE [--key|--key-only] [--blanks B]\n"
    "            [--seed N] [--marks [--macrons]] [--language L] [--words FILE]\n"
    "                                  a worksheet to fill in, as a PDF file; KIND is\n"
    "                                  verb CONJUGATION [ENTRY], tense TENSE,\n"
    "                                  noun CLASS [ENTRY], nouns (one of every class),\n"
    "                                  pronouns GROUP, or mixed [--count N] [--from FOLDER]\n"
    "                                  [--exercises verbs,nouns,pronouns] (single forms;\n"
    "                                  --from: a pupil's due and most-missed forms first)\n"
    "                                  with --words: verb and noun of the word list FILE\n"
    "                                  (ENTRY its line), mixed from its words\n"
    "\n"
    "Options:\n"
    "  --marks       write long vowels with the length mark, a colon (lauda:re)\n"
    "  --macrons     with --marks: write long vowels as macron letters (laudāre)\n"
    "  --language L  the interface language the texts are in: English, German or\n"
    "                Latin (nouns: English when not given)\n"
    "  --words FILE  the words of a teacher's word list instead of the lexicon;\n"
    "                entry is the word's line in FILE\n"
    "  --pdf FILE    the worksheet's file (written whole, or not at all); progress:\n"
    "                the report as a PDF file instead, a matrix of pupils and areas\n"
    "                per exercise and the forms the class missed most\n"
    "  --cases       progress: also each noun class's cases and the verbs' persons\n"
    "  --missed N    progress: also each pupil's N forms most often answered wrong\n"
    "  --since DATE  progress: count only answers from DATE (YYYY-MM-DD) on\n"
    "  --days N      progress: count only answers of the last N days, today included\n"
    "  --key         the answer key on pages of its own after the sheet\n"
    "  --key-only    the answer key alone (with the sheet's --seed: a second file)\n"
    "  --blanks B    which forms are left blank: all (the default), alternate, or a\n"
    "                percentage; the first form of every column stays given\n"
    "  --seed N      the same seed gives the same sheet (it is on the sheet's footer)\n"
    "  --help        show this text and end\n"
    "  --version     show the version and end\n"
    "\n"
    "quintaro-tables reads no settings file (quintaro.ini is Quintaro's own).\n";

// Both statics are built on the first call and live until the program ends, so callers may keep
// the reference. The usage text must stay declared before the description that is made from it.
const commandline::Program &program()
{
    static const std::string usage = [] {
        std::string text = UsageHead;
        // Nothing is put between the pieces, so each command's usage has to bring its own
        // indentation and final line break. The help lists the commands in table order.
        for (const exercisehooks::TablesCommand &c : exercisehooks::tablesCommands())
            text += c.usage;
        return text + UsageTail;
    }();
    static const commandline::Program p{"quintaro-tables", usage};
    return p;
}

} // namespace

int fail(std::string_view problem)
{
    return commandline::fail(program(), problem);
}

QString text(const Options &options, std::string_view name)
{
    // The option's bytes are decoded as UTF-8; a file name given with --words passes through here
    // too.
    return QString::fromStdString(options.value(name));
}

uilanguage::Language interfaceLanguage(const Options &options)
{
    // The rule itself lives in exercisehooks, as does the one for the length mark below; a change
    // made only here would split this tool from other callers of those functions.
    return exercisehooks::tablesLanguage(options);
}

QString lengthMark(const Options &options)
{
    return exercisehooks::tablesLengthMark(options);
}

} // namespace tables

int main(int argc, char *argv[])
{
    if (argc < 2)
        return tables::fail("no command given");
    // A view, so the comparisons below compare text; with a plain char pointer they would compare
    // addresses.
    const std::string_view command = argv[1];
    if (command == "worksheet")
        return tables::worksheet(tables::program(), argc, argv);
    if (command == "words") {
        // Takes one file rather than options; --help and --version as everywhere.
        int files = 0;
        // Every argument after the command is looked at, so --help is also met behind a file name.
        // A lone "-" counts as a file: "words -" gives 1, "words" gives 0 and "words a b" gives 2,
        // and only 1 passes.
        for (int i = 2; i < argc; ++i) {
            if (argv[i][0] == '-' && argv[i][1] != '\0') {
                tables::Options none;
                if (const std::optional<int> status = commandline::read(tables::program(), argc, argv, i, {}, none))
                    return *status;
            }
            ++files;
        }
        if (files != 1)
            return tables::fail("words needs one word-list file");
        QCoreApplication app(argc, argv);
        QTextStream out(stdout);
        QTextStream err(stderr);
        out.setEncoding(QStringConverter::Utf8);
        err.setEncoding(QStringConverter::Utf8);
        // Exactly one argument was counted from index 2 on, so index 2 is the file.
        const int status = tables::words(app.arguments().at(2), out, err);
        out.flush();
        err.flush();
        return status;
    }
    if (command == "progress")
        return tables::progress(tables::program(), argc, argv);
    // The names tested above win: a table entry called "words" would never be reached.
    for (const exercisehooks::TablesCommand &c : exercisehooks::tablesCommands()) {
        if (command != c.name)
            continue;
        tables::Options options;
        if (const std::optional<int> status = commandline::read(tables::program(), argc, argv, 2, c.options, options))
            return *status;
        // Checked here once for all table commands: --macrons alone ends with status 2 before the
        // header line is printed.
        if (options.has("--macrons") && !options.has("--marks"))
            return tables::fail("--macrons needs --marks");
        // This check is optional for a command; an empty text means that the options fit together.
        if (c.problem)
            if (const std::string problem = c.problem(options); !problem.empty())
                return tables::fail(problem);
        QCoreApplication app(argc, argv);
        QTextStream out(stdout);
        out.setEncoding(QStringConverter::Utf8);
        int status = 0;
        if (options.has("--words")) { // only a command that takes it has it
            QTextStream err(stderr);
            err.setEncoding(QStringConverter::Utf8);
            const std::optional<WordListState> list = tables::readWordList(tables::text(options, "--words"), err);
            // The list is dereferenced only when it was read; otherwise the status is 2, the same
            // as for a wrong command line.
            status = list ? c.printWordList(options, *list, out) : 2;
        } else {
            status = c.print(options, out);
        }
        out.flush();
        return status;
    }
    // Taking a substring also works for an empty command, which then ends as an unknown one.
    if (command.substr(0, 1) == "-") {
        tables::Options none; // --help, --version, or an unknown option
        if (const std::optional<int> status = commandline::read(tables::program(), argc, argv, 1, {}, none))
            return *status;
    }
    return tables::fail("unknown command '" + std::string(command) + "'");
}
