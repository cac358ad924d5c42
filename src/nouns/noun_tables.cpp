/*
 * Prints the noun drill's data as a tab-separated table, taken from the lexicon or from a
 * teacher's word list. Both printers write the header line, compose each noun with the language
 * and length mark read from the options, and hand it to printNoun, which writes the ten forms, the
 * gloss line and the heading. The command entry at the end ties both printers to one command name.
 */
#include "nouns/noun_tables.h"

#include "nouns/noun_paradigms.h"

namespace nountables {
namespace {

using commandline::Given;

// One noun's lines: its forms, its gloss line and its heading; `entry` is
// its number in the lexicon or its line in the word list.
void printNoun(const Given &options, const nouns::ComposedNoun &noun, int nounClass, int entry, QTextStream &out)
{
    // Class and entry open every line of a noun, so a line can be matched to its noun on its own:
    // noun 3 of class 2 starts with 2, tab, 3.
    const QString key = QString::number(nounClass) + QLatin1Char('\t') + QString::number(entry);
    for (int box = 0; box < nouns::BoxCount; ++box)
        out << key << "\tform\t" << (box + 1) << '\t' << exercisehooks::tablesShown(options, noun.forms[box]) << '\n';
    // Gloss and heading belong to no slot and carry 0; the forms use 1 to 10 for boxes 0 to 9.
    out << key << "\tgloss\t0\t" << exercisehooks::tablesShown(options, noun.glossLine) << '\n';
    out << key << "\theading\t0\t" << noun.heading << '\n';
}

const char *const Header = "class\tentry\tkind\tslot\ttext\n";

int lexiconNouns(const Given &options, QTextStream &out)
{
    const uilanguage::Language language = exercisehooks::tablesLanguage(options);
    const QString mark = exercisehooks::tablesLengthMark(options);
    out << Header;
    for (int nounClass = 1; nounClass <= nouns::ClassCount; ++nounClass)
        for (int number = 1; number <= nouns::nounCount(nounClass); ++number)
            printNoun(options, nouns::composeNoun(nounClass, number, language, mark), nounClass, number, out);
    return 0;
}

int listNouns(const Given &options, const WordListState &list, QTextStream &out)
{
    const uilanguage::Language language = exercisehooks::tablesLanguage(options);
    const QString mark = exercisehooks::tablesLengthMark(options);
    out << Header;
    // The nouns keep the order of the list and are not grouped by class; the entry column holds
    // the noun's line.
    for (const ListNoun &n : list.nouns)
        printNoun(options, nouns::composeListNoun(n, language, mark), n.nounClass, n.line, out);
    return 0;
}

} // namespace

// as-designed: the command is "nouns", as users type it.
const std::vector<exercisehooks::TablesCommand> &commands()
{
    static const std::vector<exercisehooks::TablesCommand> all = {
        {"nouns", {{"--marks", {}}, {"--macrons", {}}, {"--language", "L"}, {"--words", "FILE"}}, "  nouns [--marks [--macrons]] [--language L] [--words FILE]\n"
                                                                                                  "                                  the forms, gloss line and heading of every noun\n"
                                                                                                  "                                  (with --words: of the word list FILE)\n",
         &lexiconNouns,
         nullptr,
         &listNouns},
    };
    return all;
}

} // namespace nountables
