/*
 * Holds the wording of the progress window, the review and its summary in English, German and
 * Latin, and turns figures from the record into lines of text. Each Text keeps one string per
 * language column, and a language without a column gets the English one. The struct-returning
 * functions hand out whole sets of strings, with markers such as %1 left for the caller to fill,
 * while the others build finished lines. Names of exercises, areas and parts come from areaName(),
 * on which practiceName() builds. Nothing here changes after start-up, so the functions need no
 * order of calls.
 */
#include "record/progress_texts.h"

#include "base/answer_comparison.h"
#include "base/exercise_table.h"
#include "exercises/all_exercises.h"
#include "feedback/wrong_answer_note.h"
#include "nouns/declension_texts.h"
#include "verbs/grammar_labels.h"

#include <algorithm>


namespace progresstexts {
namespace {

// The language whose tables of the drills give the names: theirs for German
// and Latin, the English ones for every other language.
uilanguage::Language namesLanguage(uilanguage::Language language)
{
    // Goes to the column and back: a language with a column of its own comes out as itself, one
    // without as English.
    return uilanguage::languageOf(uilanguage::columnOrEnglish(language));
}

// One text in all its languages. The strings are given by position, in the order English, German,
// Latin, so a swapped pair compiles and shows up only as the wrong language.
struct Text {
    uilanguage::Columns<const char *> in;
    QString of(uilanguage::Language language) const { return in.text(uilanguage::columnOrEnglish(language)); }
};

// clang-format off
//                                English                                   German                                          Latin
const Text Title         = {{"Progress",                               "Fortschritt",                                  "Progressus"}};
const Text AreaHead      = {{"Exercise",                               "Bereich",                                      "Exercitatio"}};
// Used twice: as a column heading and, in rowDescription(), as the word after the number of
// answers. A new wording has to fit both.
const Text AnswersHead   = {{"Answers",                                "Antworten",                                    "Responsa"}};
// Also follows the percentage in rowDescription(), so it must read well after "75 %".
const Text ShareHead     = {{"Right at first try",                     "Auf Anhieb richtig",                           "Primo conatu recte"}};
// The 14 is part of the wording here and in Days, in Latin as XIV. Showing another number of days
// means changing both texts in every language.
const Text DaysHead      = {{"Last 14 days",                           "Die letzten 14 Tage",                          "Dies XIV proximi"}};
const Text MostWrongHead = {{"Most often wrong",                       "Am häufigsten falsch",                         "In quibus saepissime erratum est"}};
// The letter after & is the button's shortcut with Alt, so buttons shown together need different
// letters within one language. In English these are R, X, C and, for CancelButton, A.
const Text ReviewButton  = {{"&Review",                                "&Wiederholen",                                 "&Repete!"}};
const Text ExportButton  = {{"E&xport",                                "E&xportieren",                                 "E&xporta!"}};
const Text CloseButton   = {{"&Close",                                 "&Schließen",                                   "Re&verte!"}};
// Filled by daysText(). The wording promises that today comes last, so the counts must be handed
// over oldest first.
const Text Days          = {{"Answers on the last 14 days, today last: %1", "Antworten an den letzten 14 Tagen, heute zuletzt: %1", "Responsa dierum XIV proximorum, hodierna postrema: %1"}};
const Text NoAnswers     = {{"No answers have been recorded yet.",     "Noch keine Antworten aufgezeichnet.",          "Nulla responsa adhuc servata sunt."}};
const Text NoneWrong     = {{"No form has been answered wrong yet.",   "Noch keine Form falsch beantwortet.",          "In nulla adhuc forma erratum est."}};
const Text Due           = {{"Forms due for review today: %1",         "Heute zu wiederholende Formen: %1",            "Formae hodie repetendae: %1"}};
const Text Exported      = {{"The answers were saved to %1.",          "Die Antworten wurden in %1 gespeichert.",      "Responsa in fasciculo %1 servata sunt."}};
// %1 is the file and %2 the reason. They should be filled by one arg() call with both values: with
// two calls in a row, a file name that contains %2 would have the reason put into it.
const Text ExportFailed  = {{"The answers could not be saved to %1: %2", "Die Antworten konnten nicht in %1 gespeichert werden (%2).", "Responsa in fasciculo %1 servari non potuerunt (%2)."}};
// The two markers match the figures of exportProgress(): rows written, then rows in all.
const Text Exporting     = {{"Saving the answers: %1 of %2",          "Die Antworten werden gespeichert: %1 von %2",  "Responsa servantur: %1 ex %2"}};
const Text CancelButton  = {{"C&ancel",                                "&Abbrechen",                                   "&Desiste!"}};
// A cancelled export ends with an empty error, unlike a failed one, so it has a text of its own
// without a marker for a reason.
const Text ExportCancelled = {{"The export was cancelled; no file was written.", "Der Export wurde abgebrochen; es wurde keine Datei geschrieben.", "Exportatio omissa est; nullus fasciculus scriptus est."}};
const Text Opening       = {{"The record is being opened.",            "Die Aufzeichnung wird geöffnet.",              "Tabulae aperiuntur."}};
const Text Lost          = {{"Answers are no longer recorded: %1",     "Antworten werden nicht mehr aufgezeichnet (%1).", "Responsa non iam servantur (%1)."}};
const Text SetAside      = {{"The record was damaged; it was renamed %1 and a new record was started.",
                             "Die Aufzeichnung war beschädigt; sie wurde in %1 umbenannt und eine neue begonnen.",
                             "Tabulae corruptae erant; nomen %1 acceperunt et novae inceptae sunt."}};
const Text ListName      = {{"progress by exercise",                   "Fortschritt nach Übungen",                     "progressus exercitationum"}};
const Text WrongListName = {{"forms most often wrong",                 "am häufigsten falsche Formen",                 "formae in quibus saepissime erratum est"}};
const Text Dropped       = {{"%1 answers could not be recorded: the disk was full or could not be written for a long time.",
                             "%1 Antworten konnten nicht aufgezeichnet werden: der Datenträger war lange voll oder nicht beschreibbar.",
                             "%1 responsa servari non potuerunt: discus diu plenus erat aut scribi non potuit."}};
// Serves every number but 1, for which notInListNote() takes the next text.
const Text NotInList     = {{"%1 forms of words no longer in the word list are not asked.",
                             "%1 Formen von Wörtern, die nicht mehr in der Wortliste stehen, werden nicht abgefragt.",
                             "%1 formae vocabulorum, quae in indice verborum iam non sunt, non interrogantur."}};
// The number is written out and there is no marker, so this text must not go through arg().
const Text NotInListOne  = {{"1 form of a word no longer in the word list is not asked.",
                             "1 Form eines Wortes, das nicht mehr in der Wortliste steht, wird nicht abgefragt.",
                             "1 forma vocabuli, quod in indice verborum iam non est, non interrogatur."}};
const Text Practise      = {{"Enter practises it",                     "Eingabetaste übt es",                          "Enter id exercet"}};
const Text NothingToPractise = {{"%1: nothing is due or was answered wrong.", "%1: nichts ist fällig oder wurde falsch beantwortet.", "%1: nihil repetendum est, in nullo erratum est."}};
const Text NotPractised  = {{"%1 is not practised in the review: its answers go into no review box.",
                             "%1 wird nicht wiederholt: die Antworten kommen in keinen Wiederholungskasten.",
                             "%1 non repetitur: responsa in nullam capsam repetendorum veniunt."}};

// Ends in a colon and a space because problemText() puts an entry of Problems directly behind it.
// The English and Latin entries therefore go on in small letters, names apart, while the German
// ones start as sentences of their own.
const Text NoRecordStart = {{"There is no record of your answers: ",  "Ihre Antworten werden nicht aufgezeichnet: ",   "Responsa tua non servantur: "}};
// Indexed by the number of the record::Problem value, so the rows must stand in the order of that
// enum. A new value needs its row at the same place; the empty row for None only keeps the others
// in step.
const Text Problems[] = {
    /* None      */ {{"",                                                     "",                                                           ""}},
    /* NotOpened */ {{"the record has not been opened.",                      "Die Aufzeichnung wurde nicht geöffnet.",                     "tabulae apertae non sunt."}},
    /* NoDriver  */ {{"Qt's SQLite driver (libqt6sql6-sqlite) is not installed.", "Der SQLite-Treiber von Qt (libqt6sql6-sqlite) ist nicht installiert.", "instrumentum SQLite (libqt6sql6-sqlite) deest."}},
    /* NoFolder  */ {{"the folder does not exist.",                           "Der Ordner existiert nicht.",                                "directorium non exstat."}},
    /* NotAFile  */ {{"quintaro-progress.sqlite in this folder is not a file.", "quintaro-progress.sqlite in diesem Ordner ist keine Datei.", "quintaro-progress.sqlite in hoc directorio fasciculus non est."}},
    /* ReadOnly  */ {{"this folder or the record cannot be written.",         "Dieser Ordner oder die Aufzeichnung ist schreibgeschützt.",  "in hoc directorio scribere non licet."}},
    /* DiskFull  */ {{"the disk is full.",                                    "Der Datenträger ist voll.",                                  "in disco spatium non iam est."}},
    /* Locked    */ {{"another program holds the record locked.",             "Ein anderes Programm hält die Aufzeichnung gesperrt.",       "aliud programma tabulas tenet."}},
    /* NewerFile */ {{"the record was written by a newer Quintaro and is left as it is.", "Die Aufzeichnung stammt von einem neueren Quintaro und bleibt unverändert.", "tabulae a Quintarone recentiore scriptae sunt; non mutantur."}},
    /* Damaged   */ {{"the record is damaged and could not be set aside.",    "Die Aufzeichnung ist beschädigt und konnte nicht beiseitegelegt werden.", "tabulae corruptae sunt neque seponi potuerunt."}},
    /* Failed    */ {{"the record could not be opened.",                      "Die Aufzeichnung konnte nicht geöffnet werden.",             "tabulae aperiri non potuerunt."}},
    /* NoRecord  */ {{"there is no record in this folder.",                   "In diesem Ordner gibt es keine Aufzeichnung.",               "in hoc directorio tabulae non sunt."}},
    /* ForeignFile */ {{"quintaro-progress.sqlite or a file beside it is a link or a file of another user and is left alone.",
                        "quintaro-progress.sqlite oder eine Datei daneben ist eine Verknüpfung oder Datei eines anderen Benutzers und bleibt unberührt.",
                        "quintaro-progress.sqlite aut fasciculus iuxta alterius usoris est; non tangitur."}},
    /* ForeignSchema */ {{"quintaro-progress.sqlite holds something this program did not make and is left alone.",
                          "quintaro-progress.sqlite enthält etwas, das dieses Programm nicht angelegt hat, und bleibt unberührt.",
                          "quintaro-progress.sqlite continet quae hoc programma non fecit; non tangitur."}},
};

// The names of the exercises that do not name themselves (an exercise with
// hooks names itself: its area 0).
struct ExerciseName {
    // Refers to the record's own constant, so areaName() compares with the very key that is stored
    // with the answers.
    const QString &exercise;
    Text name;
};
// Searched for area 0 only, the exercise as a whole. An exercise that is not listed falls through
// to its hooks.
const ExerciseName Exercises[] = {
    {record::Conjugation, {{"Verbs",    "Verben",       "Conjugationes"}}},
    {record::Declension,  {{"Nouns",    "Substantive",  "Declensiones"}}},
    {record::Pronouns,    {{"Pronouns", "Pronomen",     "Pronomina"}}},
    {record::Quiz,        {{"Quiz",     "Übung",        "Probatio"}}},
    {record::Review,      {{"Review",   "Wiederholung", "Repetitio"}}},
};

const Text ReviewTitle   = {{"Review",                                 "Wiederholung",                                 "Repetitio"}};
const Text ReviewOK      = {{"&OK",                                    "&OK",                                          "&Ita"}};
const Text ReviewQuit    = {{"&Quit",                                  "&Abbrechen",                                   "&Reverte!"}};
const Text ReviewBack    = {{"&Back",                                  "&Zurück",                                      "&Reverte!"}};
const Text ReviewHelp    = {{"Help = F1",                              "Hilfe = F1",                                   "Auxilium=F1"}};
// The caller fills in the place of the form and the number of forms, as in "Form 3 of 20".
const Text ReviewCounter = {{"Form %1 of %2",                          "Form %1 von %2",                               "Forma %1 ex %2"}};
const Text NothingDue    = {{"Nothing is due for review today.",       "Heute ist nichts zu wiederholen.",             "Hodie nihil repetendum est."}};
// For the review of everything due, which has no name of its own: practiceName() returns an empty
// text for it. PracticeDone is the counterpart with a name.
const Text AllDone       = {{"That was every form due today.",         "Das waren alle heute fälligen Formen.",        "Hae fuerunt omnes formae hodie repetendae."}};
const Text ReviewNoRecord = {{"There is no record to review from.",    "Es gibt keine Aufzeichnung zum Wiederholen.",  "Nullae sunt tabulae ex quibus repetatur."}};
const Text SummaryTitle  = {{"Summary",                                "Zusammenfassung",                              "Summa"}};
const Text SummaryRight  = {{"Right at the first try: %1 of %2",       "Auf Anhieb richtig: %1 von %2",                "Primo conatu recte: %1 ex %2"}};
// %1 is today's count and %2 tomorrow's, in every language, though the words around them change
// their order.
const Text SummaryDue    = {{"Due for review: %1 today, %2 tomorrow",  "Zu wiederholen: heute %1, morgen %2",          "Repetendae: hodie %1, cras %2"}};
const Text SummaryOK     = {{"&OK",                                    "&OK",                                          "&Ita"}};
const Text AnswerBox     = {{"answer",                                 "Antwort",                                      "responsum"}};
// %1 takes a name such as practiceName() gives. German and Latin put it after a colon, so that it
// needs no case ending.
const Text PracticeDone  = {{"That was every form of %1 to practise.", "Das waren alle zu übenden Formen: %1.",        "Hae fuerunt omnes formae exercendae: %1."}};
// clang-format on

} // namespace

// The strings are matched to the fields of ProgressTexts by position, so a new field needs its
// text at the same place in this list. Days and the two NotInList texts are left out because
// daysText() and notInListNote() fill them. Markers in the others are still open.
ProgressTexts progressTexts(uilanguage::Language l)
{
    // clang-format off
    return {Title.of(l),     AreaHead.of(l),      AnswersHead.of(l), ShareHead.of(l),    DaysHead.of(l),
            MostWrongHead.of(l), ReviewButton.of(l), ExportButton.of(l), CloseButton.of(l), NoAnswers.of(l),
            NoneWrong.of(l), Due.of(l),          Exported.of(l),    ExportFailed.of(l), Exporting.of(l),
            CancelButton.of(l), ExportCancelled.of(l), Opening.of(l),
            Lost.of(l),      SetAside.of(l),     ListName.of(l),    WrongListName.of(l), Dropped.of(l),
            Practise.of(l),  NothingToPractise.of(l), NotPractised.of(l)};
    // clang-format on
}

QString problemText(record::Problem problem, const QString &detail, uilanguage::Language l)
{
    // The number is checked against the table before it is used as an index. None and a value
    // without a row give an empty text, so the caller can take empty as nothing to report.
    const int i = static_cast<int>(problem);
    if (problem == record::Problem::None || i < 0 || i >= int(std::size(Problems)))
        return {};
    // For NoFolder in English this gives "There is no record of your answers: the folder does not
    // exist."
    QString text = NoRecordStart.of(l) + Problems[i].of(l);
    // The detail goes on a second line in brackets, and is left out for the two problems whose
    // sentence already stands by itself.
    if (!detail.isEmpty() && problem != record::Problem::NoDriver && problem != record::Problem::NotOpened)
        text += QStringLiteral("\n(") + detail + QLatin1Char(')');
    return text;
}

// Tries the sources from the general to the particular: the key itself for an unknown exercise,
// the names in Exercises for area 0, the exercise's hooks, and last the kind of areas its table
// entry gives. An empty result means that there is no name.
QString areaName(const QString &exercise, int area, int part, uilanguage::Language l)
{
    const int e = exercises::indexOf(exercise);
    if (e < 0)
        return exercise;
    // Conjugation with area 0 gives "Verben" in German. If no entry matches, the search goes on
    // below and does not end here.
    if (area == 0)
        for (const ExerciseName &n : Exercises)
            if (n.exercise == exercise)
                return n.name.of(l);
    // The hooks are not told the part, so every part of such an area gets the area's name;
    // practiceName() allows for that.
    if (const exercisehooks::Hooks *hooks = exercisehooks::find(exercise))
        return hooks->areaName(area, l);
    const uilanguage::Language names = namesLanguage(l);
    switch (exercises::all()[size_t(e)].areas) {
    case exercises::Areas::Tenses: return tenseTitle(names, area);
    case exercises::Areas::NounClasses: {
        // Parts 1 to 5 are cases and give the name of the case alone, without the class. Part 0,
        // the whole area, goes on to the name of the class.
        if (part >= 1 && part <= 5)
            return wrongnote::caseName(uilanguage::columnOrEnglish(l), part);
        const nouns::ChooserTexts texts = nouns::chooserTexts(names);
        // The chooser's texts are stored by position but the area is a class number, so the
        // position that holds this class has to be looked for first. A class that is not in the
        // chooser has no name.
        for (int position = 0; position < nouns::ChooserEntryCount; ++position)
            if (nouns::classAtPosition(position) == area)
                return texts.entries[size_t(position)];
        return {};
    }
    default: break;
    }
    return {};
}

// Sorts its own copy of the list; the caller's rows stay as they were.
QList<record::AreaTally> inChooserOrder(QList<record::AreaTally> areas)
{
    // A class's place in the chooser's list; an exercise's total row first.
    const auto place = [](const record::AreaTally &row) {
        const exercises::Entry *e = exercises::find(row.exercise);
        // Tenses and the like are sorted by their area number. A total row has area 0 and so comes
        // before all classes, whose places start at 1.
        if (!e || e->areas != exercises::Areas::NounClasses || row.area == 0)
            return row.area;
        // A class that stands third in the chooser is found at position 2 and gets place 3,
        // whatever its own number is.
        for (int position = 0; position < nouns::ChooserEntryCount; ++position)
            if (nouns::classAtPosition(position) == row.area)
                return position + 1;
        return row.area;
    };
    // Only the rows of one exercise change places, the exercises keep their
    // order, and within an area its parts keep theirs.
    QStringList exercises;
    // Notes the exercises in the order in which they first appear, before anything is moved. With
    // rows of nouns, verbs and nouns again, nouns rank 0 and verbs 1, so the noun rows end up
    // together in front.
    for (const record::AreaTally &row : areas)
        if (!exercises.contains(row.exercise))
            exercises << row.exercise;
    // Compares the exercise's rank first and the place second. Parts of one area are equal in
    // both, and only a stable sort keeps them in their order.
    std::stable_sort(areas.begin(), areas.end(), [&](const record::AreaTally &a, const record::AreaTally &b) {
        return std::pair(exercises.indexOf(a.exercise), place(a)) < std::pair(exercises.indexOf(b.exercise), place(b));
    });
    return areas;
}

QString notInListNote(qint64 forms, uilanguage::Language uiLanguage)
{
    return forms == 1 ? NotInListOne.of(uiLanguage) : NotInList.of(uiLanguage).arg(forms);
}

QString shareText(double share)
{
    // A negative share stands for no figure, which is not the same as 0: that one is shown as "0
    // %".
    if (share < 0)
        return QStringLiteral("–");
    // Rounded to whole percents: 2 of 3 gives 67 %. 249 of 250 is 0.996 and shows as 100 %, so
    // that figure does not prove that every answer was right.
    return QString::number(qRound(share * 100)) + QStringLiteral(" %");
}

QString rowDescription(const QString &name, qint64 answers, double share, uilanguage::Language l)
{
    // Without answers there is no share to describe, so the row gets the placeholder and no
    // percentage.
    if (answers == 0)
        return QStringLiteral("%1: %2").arg(name, NoFigure);
    // All values go in with one arg() call, so a percent sign and digit inside a name are not
    // taken for a marker. Verbs with 12 answers and a share of 0.75 give "Verbs: 12 Answers, 75 %
    // Right at first try".
    return QStringLiteral("%1: %2 %3, %4 %5")
        .arg(name, QString::number(answers), AnswersHead.of(l), shareText(share), ShareHead.of(l));
}

// Joins the counts as they come, without sorting them or checking how many there are: 0, 3 and 12
// end as "0, 3, 12".
QString daysText(const QList<qint64> &days, uilanguage::Language l)
{
    QStringList counts;
    for (const qint64 count : days)
        counts << QString::number(count);
    return Days.of(l).arg(counts.join(QStringLiteral(", ")));
}

// Pronoun lemmas are passed on untouched, whatever `macrons` says; all others take the form that
// answers::shown() gives them.
QString wrongFormLemma(const QString &origin, const QString &lemma, bool macrons)
{
    return origin == record::Pronouns ? lemma : answers::shown(lemma, macrons);
}

QString practiceName(const record::Practice &practice, uilanguage::Language l, bool macrons)
{
    // Everything due has no single name, so the result is empty and the caller needs a wording
    // without one.
    if (practice.everyDueForm())
        return {};
    if (practice.oneForm())
        return wrongFormLemma(practice.origin, practice.lemma, macrons);
    // A part is named with its area ("… Declension, Dative"): the part's
    // name alone is the same in every area.
    const QString name = areaName(practice.origin, practice.area, practice.part, l);
    // With part 0 the name is already that of the area, and with area 0 that of the exercise, so
    // there is nothing to put before it.
    if (practice.part == 0 || practice.area == 0)
        return name;
    const QString area = areaName(practice.origin, practice.area, 0, l);
    // For tenses and for exercises with hooks the part does not change the name, so both calls
    // give the same text; without this comparison it would appear twice, with a comma between.
    return area.isEmpty() || area == name ? name : area + QStringLiteral(", ") + name;
}

QString wrongFormLine(qint64 wrong, const QString &lemma, const QString &formName)
{
    // A dash, not a colon: with marks on a colon belongs to the word (homo:).
    return QStringLiteral("%1 × %2 – %3").arg(QString::number(wrong), lemma, formName);
}

// Matched to the fields of ReviewTexts by position, like progressTexts(). The markers in the
// counter and in PracticeDone are left for the caller.
ReviewTexts reviewTexts(uilanguage::Language l)
{
    // clang-format off
    return {ReviewTitle.of(l), ReviewOK.of(l),   ReviewQuit.of(l),    ReviewBack.of(l),     ReviewHelp.of(l),
            ReviewCounter.of(l), NothingDue.of(l), AllDone.of(l),     ReviewNoRecord.of(l), AnswerBox.of(l),
            PracticeDone.of(l)};
    // clang-format on
}

// The order is that of the fields of SummaryTexts. The two middle texts each keep two open
// markers, %1 and %2, for the caller's counts.
SummaryTexts summaryTexts(uilanguage::Language l)
{
    return {SummaryTitle.of(l), SummaryRight.of(l), SummaryDue.of(l), SummaryOK.of(l)};
}

} // namespace progresstexts
