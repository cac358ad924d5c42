/*
 * Runs a noun drill as plain functions over one NounState, which the chooser and the drill window
 * share. The chooser writes chosenDeclension, loadDrill turns it into the drilled class with fresh
 * paradigms, and then prepareBox, checkAnswer and advance repeat until the last box is done. The
 * expected form is cached in declAnswer, so prepareBox has to run after the box or the paradigms
 * change and before the next checkAnswer. Class 0 stands for nothing chosen throughout.
 */
#include "nouns/declension_drill.h"

#include "nouns/noun_paradigms.h"

namespace nouns {

void loadChooser(NounState &nouns)
{
    // declensionClass is left alone here; it keeps its old value until loadDrill overwrites it
    // from the new choice.
    nouns.chosenDeclension = 0;
    nouns.caseIndex = 0;
}

// caseIndex is not reset here: the drill starts at whatever box the state holds, and it is
// loadChooser, quitDrill and the wrap in advance that leave it at 0.
void loadDrill(NounState &nouns, uilanguage::Language language, const QString &lengthMark, RandomSource &random,
               const WordListState *list)
{
    // Copied before prepareBox runs, because expectedForm looks the form up by declensionClass and
    // not by chosenDeclension.
    nouns.declensionClass = nouns.chosenDeclension;
    buildNounParadigms(nouns.paradigms, language, lengthMark, random, list);
    // Prepared now as well, so an OK before any box has had the focus judges
    // against this noun and not against the last form of the previous one.
    prepareBox(nouns);
}

// Boxes 0 to 4 are the singular and 5 to 9 the plural, each from nominative to ablative. With
// class 1, box 6 reads nounForms[1][6], the genitive plural.
QString expectedForm(const NounState &nouns, int box)
{
    const int c = nouns.declensionClass;
    // Classes count from 1 and boxes from 0, hence the different bounds. The check must come
    // before the table is indexed, since class 0 is a normal state after quitting.
    if (c < 1 || c > ClassCount || box < 0 || box >= BoxCount)
        return QString();
    return nouns.paradigms.nounForms[c][box];
}

void prepareBox(NounState &nouns)
{
    // Clearing the flag is what lets the next wrong answer count as Wrong again. Calling this
    // twice for the same box gives the same state, so repeated focus events do no harm.
    nouns.answerJudged = 0;
    nouns.declAnswer = expectedForm(nouns, nouns.caseIndex);
}

// A first wrong answer gives Wrong and sets the flag; a second wrong one without prepareBox in
// between gives None, so one mistake is not counted twice. A right answer gives Right whatever the
// flag says.
Judgement checkAnswer(NounState &nouns, const QString &typed, const QString &lengthMark)
{
    const bool right = answers::isRightAnswer(typed, nouns.declAnswer, lengthMark);
    Judgement judgement = Judgement::None;
    if (!right && nouns.answerJudged == 0)
        judgement = Judgement::Wrong;
    else if (right)
        judgement = Judgement::Right;
    // Set after the flag has been read above; setting it earlier would turn every wrong answer
    // into None.
    nouns.answerJudged = 1;
    return judgement;
}

QStringList boxNames(const QList<int> &boxes, uilanguage::Column language, wrongnote::Article article)
{
    QStringList names;
    // Names come out in the order of the given boxes, and a box listed twice is named twice.
    for (const int box : boxes) {
        if (box < 0 || box >= BoxCount)
            continue;
        // The remainder gives the case, counted from 1, and the half gives the number: box 7
        // becomes case 3 (7 % 5 + 1) and plural (7 >= 5), the dative plural.
        names << wrongnote::caseAndNumber(language, box % 5 + 1, box >= 5, article);
        // The limit counts names added and not boxes looked at, so a skipped box number does not
        // use up a place.
        if (names.size() == wrongnote::MaxNames)
            break;
    }
    return names;
}

QString wrongAnswerNote(const NounState &nouns, uilanguage::Language language, const QString &lengthMark,
                        const QString &typed)
{
    const int c = nouns.declensionClass;
    // Without a drilled class there are no forms to compare with, and the tables below must not be
    // indexed, so the note is empty.
    if (c < 1 || c > ClassCount)
        return {};
    // A reference into the state, so the forms are not copied; the lambda below captures it and
    // reads the same table.
    const auto &forms = nouns.paradigms.nounForms[c];
    // The note is given two callbacks: one turns a box number into its form, empty when out of
    // range, the other turns box numbers into names with the article, the default of boxNames.
    return wrongnote::note(
        language, typed, nouns.declAnswer, lengthMark, nouns.paradigms.namedForms[c],
        [&forms](int box) { return box >= 0 && box < BoxCount ? forms[box] : QString(); },
        [](const QList<int> &boxes, uilanguage::Column column) { return boxNames(boxes, column); });
}

// From box 8 the index goes to 9 and the result is false; from box 9 it reaches 10, wraps to 0 and
// the result is true. declAnswer still holds the old form afterwards, so the caller has to prepare
// the new box, which the window does through focusCurrentBox.
bool advance(NounState &nouns)
{
    ++nouns.caseIndex;
    if (nouns.caseIndex > BoxCount - 1) {
        // Only the box is reset. Both class fields keep their values after a completed noun,
        // unlike after quitDrill.
        nouns.caseIndex = 0;
        return true;
    }
    return false;
}

void quitDrill(NounState &nouns)
{
    // With the class at 0, expectedForm and wrongAnswerNote return empty strings. The paradigms
    // and declAnswer stay as they are until the next loadDrill.
    nouns.declensionClass = 0;
    nouns.chosenDeclension = 0;
    nouns.caseIndex = 0;
}

} // namespace nouns
