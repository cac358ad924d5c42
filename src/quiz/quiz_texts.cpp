/*
 * Holds the quiz's wording in three languages and builds its sentences from it. Each function
 * first turns the language into a column and then reads its rows from that column. The window
 * takes its captions and list entries here, and hands the list entries back when it wants the
 * user's answer, the correct answer or the wrong parts put into words. List order therefore
 * carries meaning: a position stands for a conjugation or tense number in the judging as well as
 * in the texts. The item must have been analysed before its correct answer or wrong parts are
 * asked for.
 */
#include "quiz/quiz_texts.h"

#include "quiz/quiz_item.h"
#include "base/quiz_state.h"

#include <iterator>

namespace quiz {

namespace {

using uilanguage::Column;
using Row = uilanguage::Columns<const char16_t *>;

// Captions of the window.
// clang-format off
constexpr Row WindowTitle   = {u"Verb Quiz", u"Verbenprüfung", u"Probatio"};
// Stands over the answer panel except while the solution is displayed, when CorrectAnswer takes
// its place.
constexpr Row YourAnswer    = {u"Your Answer", u"Ihre Antwort", u"Responsum Tuum"};
// clang-format on
constexpr Row CorrectAnswer = {u"Correct Answer", u"Korrekte Antwort", u"Responsum rectum"};
constexpr Row HelpLabel = {u"Help=F1", u"Hilfe=F1", u"Auxilium=F1"};
constexpr Row IdentifyLabel = {u"Identify the grammar of this form:",
                               u"Geben Sie die grammatischen Einzelheiten der folgenden Form an!",
                               u"Dona singula grammaticalia verbi sequentis:"};
// clang-format off
constexpr Row OkButton      = {u"&OK", u"&OK", u"&Ita"};
// In a Qt button text the & makes the next letter the keyboard shortcut, so its place is chosen
// for each language separately, here and in the options below.
constexpr Row CancelButton  = {u"&Cancel", u"&Abbrechen", u"&Reverte!"};
constexpr Row FirstOption   = {u"&First Person", u"&Erste Person", u"Persona &prima"};
constexpr Row SecondOption  = {u"&Second Person", u"&Zweite Person", u"Persona se&cunda"};
constexpr Row ThirdOption   = {u"&Third Person", u"&Dritte Person", u"Persona &tertia"};
constexpr Row SingOption    = {u"Sin&gular", u"Ein&zahl", u"Sin&gularis"};
constexpr Row PluralOption  = {u"&Plural", u"&Mehrzahl", u"&Pluralis"};
// clang-format on

// Names for screen readers of the controls that show no caption of their own.
constexpr Row ConjListName = {u"Conjugation", u"Konjugation", u"Conjugatio"};
constexpr Row TenseListName = {u"Tense, mood and voice", u"Tempus, Modus und Genus", u"Tempus, modus, genus"};
constexpr Row QuestionName = {u"Show the correct answer", u"Korrekte Antwort zeigen", u"Responsum rectum monstra"};

// QuizConjList, in list order (conjugation 1, 2, 3, 4, 3 -io, esse, velle).
// clang-format off
constexpr Row ConjugationEntries[] = {
    {u"First Conjugation",       u"1. Konjugation",       u"Conjugatio I"},
    {u"Second Conjugation",      u"2. Konjugation",       u"Conjugatio II"},
    {u"Third Conjugation",       u"3. Konjugation",       u"Conjugatio III"},
    {u"Fourth Conjugation",      u"4. Konjugation",       u"Conjugatio IV"},
    {u"Third Conjugation (-io)", u"3. Konjugation (-io)", u"Conjugatio III (-io)"},
    {u"Esse (to be)",            u"Esse (sein)",          u"Esse"},
    {u"Velle (wish, want)",      u"Velle (wollen)",       u"Velle"},
};
// clang-format on

// QuizTenseList, in list order (tense 1 .. 21).
// clang-format off
constexpr Row TenseEntries[] = {
    {u"Present Indicative",                u"Präsens Indikativ",                u"Praesens Indicativum"},
    {u"Imperfect Indicative",              u"Imperfekt Indikativ",              u"Imperfectum Indicativum"},
    {u"Future Indicative",                 u"Futur Indikativ",                  u"Futurum Indicativum"},
    {u"Perfect Indicative",                u"Perfekt Indikativ",                u"Perfectum Indicativum"},
    {u"Pluperfect Indicative",             u"Plusquamperfekt Indikativ",        u"Plusquam Perfectum Indicativum"},
    {u"Future Perfect Indicative",         u"Futur Perfekt Indikativ",          u"Futurum Perfectum Indicativum"},
    {u"Present Subjunctive",               u"Präsens Konjunktiv",               u"Praesens Subjunctivum"},
    {u"Imperfect Subjunctive",             u"Imperfekt Konjunktiv",             u"Imperfectum Subjunctivum"},
    {u"Perfect Subjunctive",               u"Perfekt Konjunktiv",               u"Perfectum Subjunctivum"},
    {u"Pluperfect Subjunctive",            u"Plusquamperfekt Konjunktiv",       u"Plusquam Perfectum Subjunctivum"},
    {u"Imperative",                        u"Imperativ",                        u"Imperativus Modus"},
    {u"Passive Present Indicative",        u"Passiv Präsens Indikativ",         u"Passivum Praesens Indicativum"},
    {u"Passive Imperfect Indicative",      u"Passiv Imperfekt Indikativ",       u"Passivum Imperfectum Indicativum"},
    {u"Passive Future Indicative",         u"Passiv Futur Indikativ",           u"Passivum Futurum Indicativum"},
    {u"Passive Perfect Indicative",        u"Passiv Perfekt Indikativ",         u"Passivum Perfectum Indicativum"},
    {u"Passive Pluperfect Indicative",     u"Passiv Plusquamperfekt Indikativ", u"Passivum Plusquam Perfectum Indicativum"},
    {u"Passive Future Perfect Indicative", u"Passiv Futur Perfekt Indikativ",   u"Passivum Futurum Perfectum Indicativum"},
    {u"Passive Present Subjunctive",       u"Passiv Präsens Konjunktiv",        u"Passivum Praesens Subjunctivum"},
    {u"Passive Imperfect Subjunctive",     u"Passiv Imperfekt Konjunktiv",      u"Passivum Imperfectum Subjunctivum"},
    {u"Passive Perfect Subjunctive",       u"Passiv Perfekt Konjunktiv",        u"Passivum Perfectum Subjunctivum"},
    {u"Passive Pluperfect Subjunctive",    u"Passiv Plusquamperfekt Konjunktiv", u"Passivum Plusquam Perfectum Subjunctivum"},
};
// clang-format on

// Pieces of the identification texts.
constexpr Row PersonPieces[] = {
    {u"1st Person ", u"1. Person ", u"Persona i "},
    {u"2nd Person ", u"2. Person ", u"Persona ii "},
    {u"3rd Person ", u"3. Person ", u"Persona iii "},
};
// The English abbreviation has no full stop here but has one in CorrectSingular, so an English
// answer that is right still differs from the correct text. Compare selections through quizJudge,
// not these strings.
constexpr Row ComposedSingular = {u"Sing, ", u"Sing., ", u"Sing., "};
// clang-format off
constexpr Row ComposedPlural   = {u"Plur, ", u"Plur., ", u"Plur., "};
constexpr Row CorrectSingular  = {u"Sing., ", u"Sing., ", u"Sing., "};
constexpr Row CorrectPlural    = {u"Plur., ", u"Plur., ", u"Plur., "};
// The same in each language, but kept as a row so that it is read like the other pieces.
constexpr Row Separator        = {u", ", u", ", u", "};
// clang-format on

// The Wrong window's line naming a part of the identification chosen wrong;
// %1 is the wrong choice. The conjugation list's last two entries are verbs.
// clang-format off
constexpr Row WrongPersons[] = {
    {u"The person is not the first.",  u"Es ist nicht die erste Person.",  u"Non est persona prima."},
    {u"The person is not the second.", u"Es ist nicht die zweite Person.", u"Non est persona secunda."},
    {u"The person is not the third.",  u"Es ist nicht die dritte Person.", u"Non est persona tertia."},
};
constexpr Row WrongSingular     = {u"The number is not singular.", u"Es ist nicht die Einzahl.",  u"Non est numerus singularis."};
constexpr Row WrongPlural       = {u"The number is not plural.",   u"Es ist nicht die Mehrzahl.", u"Non est numerus pluralis."};
// %1 receives the whole list entry, as in "The tense is not Future Indicative."
constexpr Row WrongTense        = {u"The tense is not %1.",        u"Es ist nicht %1.",           u"Non est %1."};
// The article belongs to this sentence because the entries have none: "The conjugation is not the
// Second Conjugation."
constexpr Row WrongConjugation  = {u"The conjugation is not the %1.", u"Es ist nicht die %1.",    u"Non est %1."};
constexpr Row WrongVerb         = {u"The verb is not %1.",         u"Das Verb ist nicht %1.",     u"Non est %1."};
// clang-format on
constexpr int ConjugationClasses = 5; // entries before esse and velle

// N is deduced from the array, so an added row lengthens the list by itself. The order of the rows
// is kept, and with it the meaning of each position.
template <std::size_t N>
QStringList entries(const Row (&rows)[N], Column c)
{
    QStringList out;
    out.reserve(qsizetype(N));
    for (const Row &row : rows)
        out << row.text(c);
    return out;
}

// A person outside 1..3, such as 0 for no button chosen, gives an empty piece, so the composed
// text simply starts with the number.
QString personPiece(int person, Column c)
{
    // Tested before the subtraction below, which would turn person 0 into index -1.
    if (person < 1 || person > int(std::size(PersonPieces)))
        return {};
    return PersonPieces[person - 1].text(c);
}

} // namespace

// The fields are filled by position, so the sequence of rows must follow the declaration of
// WindowTexts; a caption added there needs its row at the same place here.
WindowTexts windowTexts(uilanguage::Language language)
{
    const Column c = uilanguage::columnOrEnglish(language);
    // clang-format off
    return WindowTexts{
        WindowTitle.text(c),   YourAnswer.text(c),   CorrectAnswer.text(c), HelpLabel.text(c),
        IdentifyLabel.text(c), OkButton.text(c),     CancelButton.text(c),  FirstOption.text(c),
        SecondOption.text(c),  ThirdOption.text(c),  SingOption.text(c),    PluralOption.text(c),
        ConjListName.text(c),  TenseListName.text(c), QuestionName.text(c),
    };
    // clang-format on
}

// Position 0 is conjugation 1 and position 6 is velle, conjugation 7; the judging adds 1 to the
// position to compare.
QStringList conjugationEntries(uilanguage::Language language)
{
    return entries(ConjugationEntries, uilanguage::columnOrEnglish(language));
}

// Position 0 is the first tense, and quizTenseIndex counts from 0 too, so the two are compared
// directly.
QStringList tenseEntries(uilanguage::Language language)
{
    return entries(TenseEntries, uilanguage::columnOrEnglish(language));
}

} // namespace quiz

// The first choices in English give "1st Person Sing, Present Indicative, First Conjugation". A
// person or number not chosen is left out, while the separator between tense and conjugation stays
// even when both list texts are empty, as they can be while the window refills its lists.
QString quizComposeAnswer(uilanguage::Language language, const QuizSelection &selection,
                          const QString &tenseText, const QString &conjText)
{
    using namespace quiz;
    const Column c = uilanguage::columnOrEnglish(language);
    QString text = personPiece(selection.person, c);
    if (selection.number == 1)
        text += ComposedSingular.text(c);
    else if (selection.number == 2)
        text += ComposedPlural.text(c);
    text += tenseText;
    text += Separator.text(c);
    text += conjText;
    return text;
}

// Form 76 of conjugation 2 gives "1st Person Plur., Passive Imperfect Indicative, Second
// Conjugation" in English. The entries come from the caller, so they should be in the same
// language as the one passed. The parameter tenseEntries hides the function of that name in this
// body.
QString quizCorrectText(uilanguage::Language language, const QuizState &quiz,
                        const QStringList &tenseEntries, const QStringList &conjEntries)
{
    using namespace quiz;
    const Column c = uilanguage::columnOrEnglish(language);
    QString text = personPiece(quiz.quizPerson, c);
    // Whatever is not "Plural" counts as singular, an empty number included.
    text += quiz.quizNumber == QLatin1String("Plural") ? CorrectPlural.text(c) : CorrectSingular.text(c);
    // value() returns an empty string for a position outside the list, where indexing would be
    // invalid.
    text += tenseEntries.value(quiz.quizTenseIndex);
    text += Separator.text(c);
    // Conjugations count from 1 and the list from 0.
    text += conjEntries.value(quiz.quizConjugation - 1);
    return text;
}

// Unlike quizJudge, which stops at the first mismatch, this gathers one line for each wrong
// choice. A part left unchosen gets no line, since there is no choice to name; the result can thus
// be empty although the verdict is wrong.
QString quizWrongParts(uilanguage::Language language, const QuizState &quiz, const QuizSelection &selection,
                       const QStringList &tenseEntries, const QStringList &conjEntries)
{
    using namespace quiz;
    const Column c = uilanguage::columnOrEnglish(language);
    QStringList lines;
    // The range test also protects the index into WrongPersons.
    if (selection.person >= 1 && selection.person <= 3 && selection.person != quiz.quizPerson)
        lines << WrongPersons[selection.person - 1].text(c);
    const bool plural = quiz.quizNumber == QLatin1String("Plural");
    if (selection.number == 1 && plural)
        lines << WrongSingular.text(c);
    else if (selection.number == 2 && !plural)
        lines << WrongPlural.text(c);
    // The line names the tense the user chose, not the right one, so the solution is not given
    // away.
    if (selection.tensePosition >= 0 && selection.tensePosition != quiz.quizTenseIndex)
        lines << WrongTense.text(c).arg(tenseEntries.value(selection.tensePosition));
    // Position 1 against conjugation 1 gives 2 != 1 and so a line; position 0 would match.
    if (selection.conjPosition >= 0 && selection.conjPosition + 1 != quiz.quizConjugation) {
        // Positions 0 to 4 are conjugation classes, 5 and 6 single verbs: position 5 reads "The
        // verb is not Esse (to be)."
        const Row &row = selection.conjPosition < ConjugationClasses ? WrongConjugation : WrongVerb;
        lines << row.text(c).arg(conjEntries.value(selection.conjPosition));
    }
    // Joining puts breaks only between lines, so a single wrong part stays one line and none gives
    // an empty string.
    return lines.join(QLatin1Char('\n'));
}
