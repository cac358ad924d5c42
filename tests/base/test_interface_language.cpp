// Which texts every table gives each value of the settings' language: its
// own column, the English one, a text of its own or nothing (the window
// keeps what it shows). The texts of English, German and Latin are the
// columns; every other value is compared against them.

#include "adjectives/adjective_texts.h"
#include "app/main_menu_texts.h"
#include "base/answer_box.h"
#include "base/help_document.h"
#include "base/interface_language.h"
#include "base/program_state.h"
#include "base/word_list_state.h"
#include "feedback/feedback_texts.h"
#include "feedback/wrong_answer_note.h"
#include "nouns/declension_texts.h"
#include "nouns/noun_lexicon.h"
#include "nouns/noun_paradigms.h"
#include "options/delay_factor.h"
#include "pronouns/pronoun_texts.h"
#include "quiz/quiz_texts.h"
#include "record/progress_texts.h"
#include "record/review_forms.h"
#include "verbs/grammar_labels.h"
#include "verbs/paradigm.h"
#include "verbs/translation.h"
#include "verbs/verb_lexicon.h"
#include "verbs/verb_window_texts.h"
#include "wordlist/word_list_texts.h"
#include "worksheets/worksheet.h"
#include "worksheets/worksheet_texts.h"

#include <QTest>
#include <functional>
#include <type_traits>
#include <map>

using Probe = std::function<std::optional<QString>(const QString &settingValue)>;

namespace {

// The values every probe is read with, in the order of a pattern's letters.
const QStringList Values = {"English", "German", "Latin", "French", "Italian",
                            "Spanish", "Norwegian", "english", ""};

// What a text function is handed for a settings value: the language it names.
uilanguage::Language lang(const QString &value)
{
    // The match is exact, as settingsValues() shows, so "Norwegian", "english" and "" all become
    // Language::Other. That is why the last three letters of a pattern agree for probes that go
    // through here.
    return uilanguage::fromSetting(value);
}

// Wraps a text from a function that has no way to say "none". The optional is therefore filled
// even when the text is empty, which is why the letter - in a pattern accepts an empty text as
// well as a missing one.
std::optional<QString> some(const QString &text)
{
    return text;
}

// Looks one control up in a caption list and gives back its text, or nullopt if the list does not
// mention that control. The German captions, for example, have no entry for "NorwegianLang", hence
// the - in second place of that row's pattern.
std::optional<QString> first(const std::vector<mainmenutexts::Caption> &captions, const char *control)
{
    // qstrcmp compares the characters, not the pointers, so the name may come from a different
    // literal than the one in the table. The first match wins.
    for (const mainmenutexts::Caption &c : captions)
        if (qstrcmp(c.control, control) == 0)
            return c.text;
    return std::nullopt;
}

// A state with the same conjugation, tense, person and length mark each time, so that two results
// of a verb probe can differ only through the language. The value goes in as the raw settings
// string, not as a Language, because the state holds it in that form.
ProgramState verbState(const QString &value)
{
    ProgramState state;
    state.uiLanguage = value;
    state.lengthMark = QStringLiteral(":");
    state.chosenConjugation = 1;
    state.chosenTense = 2;
    state.personIndex = 2;
    return state;
}

// Finds the number of the noun in group 5 whose first form begins with "fru:ct", so the probe does
// not depend on its place in the lexicon. It has a probe of its own because its gloss falls back
// differently: English for every value without a column, where noun 1 of group 1 gives nothing for
// Norwegian, "english" and "".
int fructus()
{
    // Nouns are numbered from 1, so the count itself is still a valid number. The mark handed to
    // composeNoun must be the colon that stands in the prefix, or no form would match. The
    // language is fixed to English because only the form is looked at, not the gloss.
    for (int n = 1; n <= nouns::nounCount(5); ++n)
        if (nouns::composeNoun(5, n, uilanguage::Language::English, QStringLiteral(":")).forms[0].startsWith("fru:ct"))
            return n;
    // No noun has the number 0 in this search, so it stands for "not found".
    return 0;
}

// The probes by name. Each takes a raw settings value and gives back one sample text from its
// table, or nothing. The name is also the row name in everyTextKeepsItsLanguages_data(), so a new
// probe needs a row with exactly the same name there. A name used twice here would leave only one
// entry in the map.
const std::map<QString, Probe> &probes()
{
    // Built at the first call and kept until the program ends. Since every call returns this same
    // map, an iterator from one call may be compared with end() from another.
    static const std::map<QString, Probe> all = {
        // the main window
        {"main captions", [](const QString &v) { return first(mainmenutexts::captionsFor(lang(v)), "QuizButton"); }},
        {"main Norwegian entry",
         [](const QString &v) { return first(mainmenutexts::captionsFor(lang(v)), "NorwegianLang"); }},
        {"main save failure",
         [](const QString &v) {
             // The file name and the failure are fixed, so the language alone decides how the
             // message differs.
             return some(mainmenutexts::saveFailureMessage(lang(v), "q.ini", {safefile::Failure::NoSpace, {}, true}));
         }},
        {"main macron entry", [](const QString &v) { return mainmenutexts::macronEntryText(lang(v)); }},
        {"main progress entry", [](const QString &v) { return mainmenutexts::progressEntryText(lang(v)); }},
        // the feedback windows and the wrong-answer line
        {"feedback right", [](const QString &v) { return feedbacktexts::rightCaption(lang(v)); }},
        {"feedback wrong", [](const QString &v) { return feedbacktexts::wrongCaption(lang(v)); }},
        {"wrong-answer case",
         [](const QString &v) { return some(wrongnote::caseAndNumber(uilanguage::columnOrEnglish(lang(v)), 2, true)); }},
        {"wrong-answer hint",
         [](const QString &v) {
             // columnOrEnglish() picks the column before the text function is called, so a
             // language without a column arrives as English. The row's pattern is therefore E from
             // French onwards.
             return some(wrongnote::checkHint(uilanguage::columnOrEnglish(lang(v)), answers::NearMiss::Capitals));
         }},
        // the delay dialog
        {"delay texts",
         [](const QString &v) -> std::optional<QString> {
             // One field stands for the whole set of texts. textsFor() may give nothing, so the
             // result is tested before the title is read.
             if (const auto t = delayfactor::textsFor(lang(v)))
                 return t->title;
             // Reached for Norwegian, "english" and "": the row's pattern EGLEEE--- gives the
             // Romance languages the English title and these three none.
             return std::nullopt;
         }},
        {"delay scroll bar", [](const QString &v) { return some(delayfactor::scrollBarName(lang(v))); }},
        // the nouns
        {"noun drill", [](const QString &v) { return some(nouns::drillCaptions(lang(v)).windowTitle); }},
        {"noun chooser", [](const QString &v) { return some(nouns::chooserTexts(lang(v)).entries[0]); }},
        {"noun box", [](const QString &v) { return some(nouns::boxDescription(6, lang(v))); }},
        {"noun chooser list", [](const QString &v) { return some(nouns::chooserListName(lang(v))); }},
        {"noun heading", [](const QString &v) { return some(nouns::composeNoun(1, 1, lang(v), ":").heading); }},
        {"noun gloss", [](const QString &v) { return some(nouns::composeNoun(1, 1, lang(v), ":").glossLine); }},
        {"noun gloss of fructus",
         [](const QString &v) { return some(nouns::composeNoun(5, fructus(), lang(v), ":").glossLine); }},
        // the verbs
        {"verb drill",
         [](const QString &v) -> std::optional<QString> {
             // Unlike the delay dialog, this table has no English fallback for the Romance
             // languages either: its pattern is EGL------.
             if (const auto t = verbs::drillCaptions(lang(v)))
                 return t->quitButton;
             return std::nullopt;
         }},
        {"verb box", [](const QString &v) { return some(verbs::answerBoxDescription(0, lang(v))); }},
        {"verb list names", [](const QString &v) { return some(verbs::tenseMoodListName(lang(v))); }},
        {"conjugation chooser", [](const QString &v) { return some(verbs::conjugationChooserTexts(lang(v)).rows[0]); }},
        {"tense chooser",
         [](const QString &v) -> std::optional<QString> {
             // Here French, Italian and Spanish do get the English heading, so the two verb
             // windows differ in their fallback.
             if (const auto t = verbs::tenseMoodChooserTexts(lang(v)))
                 return t->heading;
             return std::nullopt;
         }},
        {"conjugation title", [](const QString &v) { return some(conjugationTitle(lang(v), 1)); }},
        {"tense title", [](const QString &v) { return some(tenseTitle(lang(v), 2)); }},
        {"drill labels",
         [](const QString &v) {
             // The labels are applied twice to the same state, first in Latin and then in the
             // language under test. A value without labels leaves the earlier ones in place, so
             // Norwegian must still show the Latin title: this is the LLL at the end of EGLEEELLL.
             // With a fresh state for the second call, that carry-over could not be seen.
             ProgramState state = verbState("Latin");
             applyGrammarLabels(state);
             // Only the language changes between the two calls; what the first one wrote into the
             // state stays there.
             state.uiLanguage = v;
             return some(applyGrammarLabels(state).windowTitle);
         }},
        {"tense of a form name",
         [](const QString &v) { return some(tenseOfFormName(uilanguage::columnOrEnglish(lang(v)), 3)); }},
        {"person pronoun", [](const QString &v) { return some(personPronoun(lang(v), 3)); }},
        {"translation",
         [](const QString &v) {
             // buildTranslation() is handed nothing but the state, so the paradigm and the
             // pronouns have to be put there first. Only English and German have a translation;
             // for the other values the expected text is empty, Latin included.
             ProgramState state = verbState(v);
             verbs::VerbChoice choice;
             choice.setEntry(1, 1);
             buildParadigm(state, choice);
             loadPersonPronouns(state);
             return buildTranslation(state);
         }},
        {"verb gloss",
         [](const QString &v) {
             // The gloss is read from the state after setCurrentVerbs() has filled it for the
             // chosen entry. Latin shows the English gloss here, where the translation shows
             // nothing.
             ProgramState state = verbState(v);
             verbs::VerbChoice choice;
             choice.setEntry(1, 1);
             verbs::setCurrentVerbs(state, choice);
             return some(state.verbs.currentVerb[1].gloss.base);
         }},
        // the quiz and the pronouns
        {"quiz window", [](const QString &v) { return some(quiz::windowTexts(lang(v)).windowTitle); }},
        {"quiz tenses", [](const QString &v) { return some(quiz::tenseEntries(lang(v)).value(1)); }},
        {"pronoun chooser", [](const QString &v) { return some(pronountexts::chooser(lang(v)).title); }},
        {"pronoun drill", [](const QString &v) { return some(pronountexts::drill(lang(v)).quit); }},
        {"pronoun group", [](const QString &v) { return some(pronountexts::groupTitle(1, lang(v))); }},
        // the adjectives
        {"adjective drill", [](const QString &v) { return some(adjectives::drillTexts(lang(v)).quit); }},
        {"adjective chooser", [](const QString &v) { return some(adjectives::chooserTexts(lang(v)).title); }},
        {"adjective degree",
         [](const QString &v) { return some(adjectives::degreeTitle(adjectives::Degree::Comparative, lang(v))); }},
        {"adjective box", [](const QString &v) { return some(adjectives::boxDescription(7, lang(v))); }},
        // the word list
        {"word list", [](const QString &v) { return some(wordlisttexts::texts(lang(v)).title); }},
        {"word list summary", [](const QString &v) { return some(wordlisttexts::summary(lang(v), "l.txt", 1, 2, 3)); }},
        {"word list passed over", [](const QString &v) { return some(wordlisttexts::passedOver(lang(v), 2)); }},
        {"not in the list", [](const QString &v) { return some(noListWordsNote(lang(v))); }},
        // the record
        {"progress window", [](const QString &v) { return some(progresstexts::progressTexts(lang(v)).title); }},
        {"progress problem",
         [](const QString &v) { return some(progresstexts::problemText(record::Problem::Damaged, "x", lang(v))); }},
        {"progress area", [](const QString &v) { return some(progresstexts::areaName(record::Declension, 1, 2, lang(v))); }},
        {"progress days", [](const QString &v) { return some(progresstexts::daysText({1, 0, 2}, lang(v))); }},
        {"progress not in list", [](const QString &v) { return some(progresstexts::notInListNote(3, lang(v))); }},
        {"review", [](const QString &v) { return some(progresstexts::reviewTexts(lang(v)).title); }},
        {"review summary", [](const QString &v) { return some(progresstexts::summaryTexts(lang(v)).title); }},
        {"review verb",
         [](const QString &v) { return some(reviewforms::askedForm(record::Conjugation, 1, 1, 3, lang(v), ":").lemmaLine); }},
        {"review noun",
         [](const QString &v) {
             // The same numbers as in the verb probe above, but the area Declension makes them ask
             // for a noun.
             return some(reviewforms::askedForm(record::Declension, 1, 1, 3, lang(v), ":").lemmaLine);
         }},
        {"review form name", [](const QString &v) { return some(reviewforms::formName(record::Declension, 1, 2, lang(v))); }},
        // the worksheets
        {"worksheet", [](const QString &v) { return some(worksheets::sheetTexts(lang(v)).name); }},
        {"worksheet dialog", [](const QString &v) { return some(worksheets::dialogTexts(lang(v)).title); }},
        {"worksheet menu entry", [](const QString &v) { return some(worksheets::menuEntryText(lang(v))); }},
        {"worksheet nouns",
         [](const QString &v) {
             // Only the kind and the language are set; the other fields of the request keep their
             // defaults, which are the same for every value.
             worksheets::Request request;
             request.kind = worksheets::Kind::Noun;
             request.language = lang(v);
             return some(worksheets::build(request).title);
         }},
        // the help document and the answer boxes
        {"help document", [](const QString &v) { return some(helpDocumentName(lang(v))); }},
        {"question mark", [](const QString &v) { return some(answerbox::questionMarkName(lang(v))); }},
    };
    return all;
}

} // namespace

// Three tests, from the bottom up: how a settings value becomes a Language, how a table of columns
// falls back, and what each text table of the program gives for each value.
class TestInterfaceLanguage : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its data slot by the suffix _data, so the two must be renamed
    // together.
    void settingsValues_data();
    void settingsValues();
    // Has no data slot and runs once.
    void columnsAndFallbacks();
    void everyTextKeepsItsLanguages_data();
    void everyTextKeepsItsLanguages();
};

// Each row pairs a settings value with the language it must be read as. The last four rows are
// near misses and unknown names, which must give Other and not the closest language.
void TestInterfaceLanguage::settingsValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<uilanguage::Language>("language");
    QTest::newRow("English") << "English" << uilanguage::Language::English;
    QTest::newRow("German") << "German" << uilanguage::Language::German;
    QTest::newRow("Latin") << "Latin" << uilanguage::Language::Latin;
    QTest::newRow("French") << "French" << uilanguage::Language::French;
    QTest::newRow("Italian") << "Italian" << uilanguage::Language::Italian;
    QTest::newRow("Spanish") << "Spanish" << uilanguage::Language::Spanish;
    // Upper and lower case matter.
    QTest::newRow("lower case") << "german" << uilanguage::Language::Other;
    // Blanks are not trimmed.
    QTest::newRow("trailing blank") << "Latin " << uilanguage::Language::Other;
    // The main window has a menu entry for Norwegian, yet it is not one of the named languages and
    // is read as Other.
    QTest::newRow("Norwegian") << "Norwegian" << uilanguage::Language::Other;
    QTest::newRow("empty") << "" << uilanguage::Language::Other;
}

void TestInterfaceLanguage::settingsValues()
{
    // QFETCH finds the column by the variable's name and type, so both must match the addColumn()
    // calls.
    QFETCH(QString, value);
    QFETCH(uilanguage::Language, language);
    QCOMPARE(uilanguage::fromSetting(value), language);
    // A named language is written back as it was read.
    if (language != uilanguage::Language::Other)
        QCOMPARE(uilanguage::settingValue(language), value);
    else
        QCOMPARE(uilanguage::settingValue(language), QString());
}

// Checks the table type with a small table of its own, so a failure here points at Columns and not
// at some window's texts. The three fallbacks match the usual pattern endings: None gives ------,
// RomanceToEnglish gives EEE---, and English gives EEEEEE.
void TestInterfaceLanguage::columnsAndFallbacks()
{
    using uilanguage::Column;
    using uilanguage::Fallback;
    using uilanguage::Language;
    // A table is made of one value per column, no fewer: a language added to
    // the columns fails to compile wherever its column is missing.
    static_assert(std::is_constructible_v<uilanguage::Columns<int>, int, int, int>);
    // With a value missing, the table must not be constructible at all, instead of quietly holding
    // an empty text.
    static_assert(!std::is_constructible_v<uilanguage::Columns<int>, int, int>);
    // A single value must not be accepted as standing for all columns.
    static_assert(!std::is_constructible_v<uilanguage::Columns<int>, int>);
    constexpr uilanguage::Columns<const char *> texts{"Right!", "Richtig!", "Verum"};
    QCOMPARE(texts.text(Column::German), QStringLiteral("Richtig!"));
    // find() returns a pointer to the entry, or null when the fallback gives none. The cases with
    // a text dereference it, the others compare the pointer itself.
    QCOMPARE(*texts.find(Language::Latin, Fallback::None), "Verum");
    QCOMPARE(texts.orEnglish(Language::Other), "Right!");
    // French has no column, and with Fallback::None nothing takes its place.
    QCOMPARE(texts.find(Language::French, Fallback::None), nullptr);
    // Spanish counts as a Romance language here and gets the English entry; Other, in the next
    // line, does not.
    QCOMPARE(*texts.find(Language::Spanish, Fallback::RomanceToEnglish), "Right!");
    QCOMPARE(texts.find(Language::Other, Fallback::RomanceToEnglish), nullptr);
    QCOMPARE(*texts.find(Language::Other, Fallback::English), "Right!");
}

// One letter per value of Values: E, G or L that language's column, D a text
// of its own (none of the three), - nothing (no text, or an empty one).
void TestInterfaceLanguage::everyTextKeepsItsLanguages_data()
{
    // The letters stand in the order of Values, nine to a row. In EGLEEE---, for example, French,
    // Italian and Spanish get the English text and Norwegian, "english" and "" get nothing. An E
    // in third place, as for the person pronoun, means that Latin itself shows the English text.
    QTest::addColumn<QString>("pattern");
    // clang-format off
    const std::pair<const char *, const char *> rows[] = {
        // text                   EGLFISN e ""
        {"main captions",         "EGL------"},
        {"main Norwegian entry",  "E-L------"},
        {"main save failure",     "EGLEEEEEE"},
        {"main macron entry",     "EGL------"},
        {"main progress entry",   "EGL------"},
        {"feedback right",        "EGLEEE---"},
        {"feedback wrong",        "EGLEEE---"},
        {"wrong-answer case",     "EGLEEEEEE"},
        {"wrong-answer hint",     "EGLEEEEEE"},
        {"delay texts",           "EGLEEE---"},
        {"delay scroll bar",      "EGLEEEEEE"},
        {"noun drill",            "EGLEEEDDD"},
        {"noun chooser",          "EGLEEEEEE"},
        {"noun box",              "EGLEEEEEE"},
        {"noun chooser list",     "EGLEEEEEE"},
        {"noun heading",          "EGLEEE---"},
        {"noun gloss",            "EGLEEE---"},
        {"noun gloss of fructus", "EGLEEEEEE"},
        {"verb drill",            "EGL------"},
        {"verb box",              "EGLEEEEEE"},
        {"verb list names",       "EGLEEEEEE"},
        {"conjugation chooser",   "EGLEEEEEE"},
        {"tense chooser",         "EGLEEE---"},
        {"conjugation title",     "EGLEEE---"},
        {"tense title",           "EGLEEE---"},
        {"drill labels",          "EGLEEELLL"},
        {"tense of a form name",  "EGLEEEEEE"},
        {"person pronoun",        "EGEEEEEEE"},
        {"translation",           "EG-------"},
        {"verb gloss",            "EGEEEEEEE"},
        {"quiz window",           "EGLEEEEEE"},
        {"quiz tenses",           "EGLEEEEEE"},
        {"pronoun chooser",       "EGLEEEEEE"},
        {"pronoun drill",         "EGLEEEEEE"},
        {"pronoun group",         "EGLEEEEEE"},
        {"adjective drill",       "EGLEEEEEE"},
        {"adjective chooser",     "EGLEEEEEE"},
        {"adjective degree",      "EGLEEEEEE"},
        {"adjective box",         "EGLEEEEEE"},
        {"word list",             "EGLEEEEEE"},
        {"word list summary",     "EGLEEEEEE"},
        {"word list passed over", "EGLEEEEEE"},
        {"not in the list",       "EGLEEEEEE"},
        {"progress window",       "EGLEEEEEE"},
        {"progress problem",      "EGLEEEEEE"},
        {"progress area",         "EGLEEEEEE"},
        {"progress days",         "EGLEEEEEE"},
        {"progress not in list",  "EGLEEEEEE"},
        {"review",                "EGLEEEEEE"},
        {"review summary",        "EGLEEEEEE"},
        {"review verb",           "EGLEEEEEE"},
        {"review noun",           "EGLEEEEEE"},
        {"review form name",      "EGLEEEEEE"},
        {"worksheet",             "EGLEEEEEE"},
        {"worksheet dialog",      "EGLEEEEEE"},
        {"worksheet menu entry",  "EGLEEEEEE"},
        {"worksheet nouns",       "EGLEEEEEE"},
        {"help document",         "EGEEEEEEE"},
        {"question mark",         "EGLEEEEEE"},
    };
    // clang-format on
    for (const auto &[name, pattern] : rows)
        QTest::newRow(name) << QString::fromLatin1(pattern);
    // Every probe has its row.
    QCOMPARE(probes().size(), std::size(rows));
}

// Runs once per row: finds the probe by the row's name, reads the three columns through it, then
// reads every value and compares the result as the letter at the same place demands.
void TestInterfaceLanguage::everyTextKeepsItsLanguages()
{
    QFETCH(QString, pattern);
    // The row's name is the key into the map.
    const auto probe = probes().find(QString::fromUtf8(QTest::currentDataTag()));
    // A failed check leaves the function, so the iterator is not dereferenced when no probe was
    // found.
    QVERIFY2(probe != probes().end(), "no probe of that name");
    // The loop below uses one index for both, so a pattern of another length would read past its
    // end or leave values untested.
    QCOMPARE(pattern.size(), Values.size());
    // Read through the same probe as the other values, so the test holds no copy of any text and a
    // changed wording does not break it.
    const std::optional<QString> columns[] = {probe->second("English"), probe->second("German"),
                                              probe->second("Latin")};
    for (qsizetype i = 0; i < Values.size(); ++i) {
        const std::optional<QString> got = probe->second(Values.at(i));
        // Names the value and the text it gave, since one row covers nine values. "(none)" marks a
        // missing text; an empty one leaves the end of the message blank.
        const QByteArray where = "value \"" + Values.at(i).toUtf8() + "\": " + got.value_or("(none)").toUtf8();
        switch (pattern.at(i).toLatin1()) {
        // Two optionals are equal if both are empty or both hold the same text.
        case 'E': QVERIFY2(got == columns[0], where); break;
        case 'G': QVERIFY2(got == columns[1], where); break;
        case 'L': QVERIFY2(got == columns[2], where); break;
        // Some tables say "nothing" with nullopt, others, such as the translation, with an empty
        // text; both count.
        case '-': QVERIFY2(!got || got->isEmpty(), where); break;
        case 'D':
            // The text must exist and differ from all three columns. The noun drill needs this:
            // for Norwegian its window title is neither the English, the German nor the Latin one.
            QVERIFY2(got && !got->isEmpty() && got != columns[0] && got != columns[1] && got != columns[2], where);
            break;
        // Makes a mistyped letter fail the row instead of skipping the value.
        default: QFAIL("unknown letter in the pattern");
        }
    }
}

// Supplies main() and runs the slots. The .moc file has to be included below because the Q_OBJECT
// class is defined in a .cpp file and not in a header.
QTEST_MAIN(TestInterfaceLanguage)
#include "test_interface_language.moc"
