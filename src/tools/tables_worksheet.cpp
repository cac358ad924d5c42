// quintaro-tables worksheet KIND [NUMBER...] --pdf FILE [OPTION...]: a
// worksheet as a PDF file, made offscreen (no display needed). Nothing but
// FILE is written, and FILE only whole: the file is made in memory first.

#include "tools/tables.h"

#include "base/judged_answer.h"
#include "base/safe_file.h"
#include "worksheets/sheet_pages.h"
#include "worksheets/worksheet.h"
#include "worksheets/worksheet_record.h"
#include "wordlist/word_list.h"

#include <QGuiApplication>

#include <cstdio>
#include <optional>

namespace tables {

namespace {

// One worksheet kind as typed on the command line, with the fewest and the most numbers that may
// follow it. Equal bounds mean an exact count, and 0 and 0 mean none at all.
struct KindName {
    std::string_view name;
    worksheets::Kind kind;
    int minNumbers;
    int maxNumbers;
};

// as-designed: the kinds are what users type ("nouns": a sheet of every
// declension class).
constexpr KindName Kinds[] = {
    {"verb", worksheets::Kind::Verb, 1, 2},
    {"tense", worksheets::Kind::Tense, 1, 1},
    {"noun", worksheets::Kind::Noun, 1, 2},
    {"nouns", worksheets::Kind::Nouns, 0, 0},
    {"pronouns", worksheets::Kind::Pronouns, 1, 1},
    {"mixed", worksheets::Kind::Mixed, 0, 0},
};

// A whole number written with digits only, at most `max`.
std::optional<qulonglong> number(std::string_view text, qulonglong max)
{
    // Ten digits are enough for the largest seed, 4294967295, and far too few to overflow the
    // 64-bit value, so the loop needs no check of its own.
    if (text.empty() || text.size() > 10)
        return std::nullopt;
    qulonglong value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + qulonglong(c - '0');
    }
    // The bound is tested once at the end: "101" with a `max` of 100 is read in full and then
    // refused.
    if (value > max)
        return std::nullopt;
    return value;
}

// The --exercises list: verbs, nouns, pronouns, separated by commas.
std::optional<QStringList> exercises(const QString &list)
{
    // Order and repetitions are kept as typed. An empty word matches no name, so an empty list or
    // a trailing comma refuses the whole option.
    QStringList chosen;
    for (const QString &word : list.split(QLatin1Char(','))) {
        if (word == QLatin1String("verbs"))
            chosen << record::Conjugation;
        else if (word == QLatin1String("nouns"))
            chosen << record::Declension;
        else if (word == QLatin1String("pronouns"))
            chosen << record::Pronouns;
        else
            return std::nullopt;
    }
    return chosen;
}

// Qt's notes about the platform (a missing XDG_RUNTIME_DIR and the like)
// would reach standard error, where only a failure belongs.
void quietNotes(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "quintaro-tables: %s\n", message.toLocal8Bit().constData());
}

} // namespace

// Works in stages: read the words, check how the options combine, fill the request, and only then
// start Qt, build the sheet and save it. A mistake on the command line thus ends the run before
// any drawing begins.
int worksheet(const commandline::Program &program, int argc, char *argv[])
{
    const commandline::Option Pdf{"--pdf", "FILE"}, KeyFlag{"--key", {}}, KeyOnly{"--key-only", {}},
        BlanksOption{"--blanks", "B"}, Seed{"--seed", "N"}, Marks{"--marks", {}}, Macrons{"--macrons", {}},
        Language{"--language", "L"}, Count{"--count", "N"}, From{"--from", "FOLDER"},
        Exercises{"--exercises", "LIST"}, Words{"--words", "FILE"};
    const std::vector<commandline::Option> options{Pdf, KeyFlag, KeyOnly, BlanksOption, Seed, Marks,
                                                   Macrons, Language, Count, From, Exercises, Words};

    // The kind and its numbers come first; the options follow.
    int first = 2;
    // Stays null when no kind was typed. That is reported only after the options have been read,
    // so a status from commandline::read() comes first.
    const KindName *kind = nullptr;
    if (argc > 2 && argv[2][0] != '-') {
        for (const KindName &k : Kinds)
            if (k.name == argv[2])
                kind = &k;
        if (!kind)
            return fail("no worksheet kind '" + std::string(argv[2]) + "' (verb, tense, noun, nouns, pronouns, mixed)");
        first = 3;
    }
    QList<int> numbers;
    // Stops at the first word with a dash and leaves `first` there for the option reader. In
    // "worksheet verb 2 5 --pdf a.pdf" the kind is word 2, the numbers are words 3 and 4, and the
    // options start at 5.
    while (first < argc && argv[first][0] != '-') {
        const std::optional<qulonglong> n = number(argv[first], 1000);
        if (!n)
            return fail("'" + std::string(argv[first]) + "' is not a number");
        numbers << int(*n);
        ++first;
    }
    Options given;
    if (const std::optional<int> status = commandline::read(program, argc, argv, first, options, given))
        return *status;
    if (!kind)
        return fail("worksheet needs a kind: verb, tense, noun, nouns, pronouns or mixed");
    // The bounds come from the kind's row in the table: "verb" takes 1 or 2 numbers, so none or
    // three are refused here.
    if (numbers.size() < kind->minNumbers || numbers.size() > kind->maxNumbers)
        return fail("worksheet " + std::string(kind->name) + " takes "
                    + (kind->minNumbers == kind->maxNumbers ? std::to_string(kind->minNumbers)
                                                            : std::to_string(kind->minNumbers) + " or "
                                                                  + std::to_string(kind->maxNumbers))
                    + " numbers");
    if (!given.has("--pdf") || given.value("--pdf").empty())
        return fail("worksheet needs --pdf FILE");
    // Macrons are only a manner of showing the length marks, so alone they are refused and not
    // ignored.
    if (given.has("--macrons") && !given.has("--marks"))
        return fail("--macrons needs --marks");
    if (given.has("--key") && given.has("--key-only"))
        return fail("--key and --key-only exclude each other");
    const bool mixed = kind->kind == worksheets::Kind::Mixed;
    // Options that have no effect on other kinds are refused by name, so that the user does not
    // believe they were applied.
    for (const char *mixedOnly : {"--count", "--from", "--exercises"})
        if (!mixed && given.has(mixedOnly))
            return fail(std::string(mixedOnly) + " is for mixed worksheets");
    const bool listed = given.has("--words");
    if (listed && kind->kind != worksheets::Kind::Verb && kind->kind != worksheets::Kind::Noun && !mixed)
        return fail("--words is for verb, noun and mixed worksheets");
    // With --words the list decides what the sheet can ask, so a choice of exercises beside it is
    // refused.
    if (listed && given.has("--exercises"))
        return fail("--words and --exercises exclude each other");

    worksheets::Request request;
    request.kind = kind->kind;
    // A missing first number becomes 1 and a missing second one 0. Kinds that take no numbers
    // therefore run with 1 and 0.
    request.first = numbers.value(0, 1);
    request.second = numbers.value(1, 0);
    if (given.has("--blanks")) {
        const std::string blanks = given.value("--blanks");
        if (blanks == "all")
            request.blanks = worksheets::Blanks::All;
        else if (blanks == "alternate")
            request.blanks = worksheets::Blanks::Alternate;
        else if (const std::optional<qulonglong> share = number(blanks, 100)) {
            // Any text that is neither word must be a percentage: "40" sets the share to 40, while
            // "101" or "40%" ends in the message below.
            request.blanks = worksheets::Blanks::Share;
            request.share = int(*share);
        } else
            return fail("--blanks takes all, alternate or a percentage 0-100, not '" + blanks + "'");
    }
    if (given.has("--seed")) {
        // The limit is the largest 32-bit value, so the conversion to quint32 loses nothing.
        const std::optional<qulonglong> seed = number(given.value("--seed"), 0xffffffffULL);
        if (!seed)
            return fail("--seed takes a whole number 0-4294967295");
        request.seed = quint32(*seed);
    } else {
        // Without --seed a new seed is drawn for each run; with one, the request carries the
        // user's number.
        request.seed = worksheets::freshSeed();
    }
    request.lengthMark = lengthMark(given);
    request.macrons = given.has("--macrons");
    request.language = interfaceLanguage(given);
    if (given.has("--count")) {
        // The limit keeps the count well within int, to which it is converted below.
        const std::optional<qulonglong> count = number(given.value("--count"), 100000);
        if (!count)
            return fail("--count takes a whole number");
        request.count = int(*count);
    }
    if (given.has("--exercises")) {
        const std::optional<QStringList> chosen = exercises(text(given, "--exercises"));
        if (!chosen)
            return fail("--exercises takes verbs, nouns and pronouns, separated by commas");
        request.exercises = *chosen;
    }
    if (listed) {
        // The list's words, as `verbs --words` and `nouns --words` read them:
        // a file refused whole is an error; refused lines are left out.
        const QString path = text(given, "--words");
        const wordlist::FileRead read = wordlist::readFile(path);
        if (!read.fileError.isEmpty())
            return fail(read.fileError.toStdString());
        // Stores the good lines in the request together with the path; `inUse` must then be set as
        // well to turn the list on for this sheet.
        wordlist::store(request.words, path, read);
        request.words.inUse = true;
    }
    // Looks at the finished request as a whole, after every option has been entered, and gives an
    // empty text when nothing is wrong.
    if (const QString problem = worksheets::problem(request); !problem.isEmpty())
        return fail(problem.toStdString());

    // Fonts need a GUI application; the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed before the application is constructed, because the platform's notes may already
    // come during its start.
    qInstallMessageHandler(&quietNotes);
    QGuiApplication app(argc, argv);
    const QString file = text(given, "--pdf");
    if (given.has("--from")) {
        QString error;
        // Fills `firstForms` in the request from the pupil's folder, so it has to run before
        // build(). A failure ends with status 1 and leaves the PDF file untouched.
        if (!worksheets::recordForms(text(given, "--from"), QDate::currentDate(), request.firstForms, &error)) {
            std::fprintf(stderr, "quintaro-tables: %s\n", error.toLocal8Bit().constData());
            return 1;
        }
    }
    const worksheets::Sheet sheet = worksheets::build(request);
    // The two key options were refused together above, so the order of these tests does not
    // matter.
    const worksheets::Key key = given.has("--key")        ? worksheets::Key::AfterSheet
                                : given.has("--key-only") ? worksheets::Key::Only
                                                          : worksheets::Key::None;
    const QByteArray bytes = worksheets::pdf(sheet, key);
    // The bytes are complete before the file is touched. Empty bytes count as a failure and never
    // reach saveFileSafely(), so an existing sheet is not replaced by an empty file.
    const safefile::Result saved = bytes.isEmpty() ? safefile::Result{safefile::Failure::Other,
                                                                      QStringLiteral("the PDF could not be made"), true}
                                                   : safefile::saveFileSafely(file, bytes);
    if (!saved.ok()) {
        std::fprintf(stderr, "quintaro-tables: cannot write %s: %s\n", file.toLocal8Bit().constData(),
                     saved.error.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}

} // namespace tables
