/*
 * Draws quiz items into the program state and judges what the user says about them. QuizNewItem
 * stores the conjugation, the form number and copies of the texts, but leaves person, number and
 * tense untouched. QuizAnalyseItem derives those from the form number, so it has to run after each
 * new item and before QuizJudge compares them with the selection. The block counts and the last
 * form number stay in QuizState between calls and influence the next draw.
 */
#include "quiz/quiz_item.h"

#include "base/program_state.h"
#include "base/random_source.h"
#include "verbs/paradigm.h"

namespace {
// Places of these two verbs in the conjugation numbering, which starts at 1; QuizFormLimit gives
// them shorter ranges.
constexpr int Esse = 6;
constexpr int Velle = 7;

// Steps 5-8: a conjugation that still has room in the current block.
qint16 drawConjugation(QuizState &quiz, RandomSource &random)
{
    for (;;) {
        const int c = random.draw(VerbParadigm::Conjugations);
        // Tested after the draw, so the number just drawn opens the new block: with 21 counted,
        // the counts go to 0 and this draw makes the total 1. Without the reset all seven
        // conjugations would stand at three and the loop would never end.
        if (quiz.QuizItemCount >= QuizState::BlockSize) {
            quiz.QuizConjCounts.fill(0);
            quiz.QuizItemCount = 0;
        }
        // While fewer than 21 draws are counted some conjugation is below
        // three, so a uniform source ends this loop.
        if (quiz.QuizConjCounts[c] == QuizState::PerConjugation)
            continue;
        // Counted before the form is known. If QuizNewItem then meets an empty cell, this draw is
        // used up, so a block can yield fewer than 21 items.
        ++quiz.QuizConjCounts[c];
        ++quiz.QuizItemCount;
        return static_cast<qint16>(c);
    }
}
} // namespace

// Each limit is a whole number of tenses of six persons: 126 is 21 tenses, 66 is 11 and 60 is 10.
// The highest tense index is therefore 20, 10 or 9.
int QuizFormLimit(int conjugation)
{
    if (conjugation == Esse)
        return 66;
    if (conjugation == Velle)
        return 60;
    return VerbParadigm::Forms;
}

void QuizNewItem(ProgramState &state, RandomSource &random)
{
    QuizState &quiz = state.quiz;

    // The quiz always shows the marks, whatever the option says.
    state.LengthMark = QStringLiteral(":");
    // The mark must be set before this call, because the forms are composed with it. Clearing it
    // afterwards does not alter the forms already built.
    BuildParadigm(state, random);
    if (state.VowelLengthFlag == 0)
        state.LengthMark.clear();

    // The paradigm is built once, before the loop, so every retry picks from the same verbs.
    for (;;) {
        random.reseed();
        const qint16 c = drawConjugation(quiz, random);
        quiz.QuizConjugation = c;

        // Read again on each round, before QuizFormNumber is overwritten. Only the number is
        // compared, not the conjugation: form 5 of one verb followed by form 5 of another also
        // causes the second draw.
        const int previous = quiz.QuizFormNumber;
        random.reseed();
        const int limit = QuizFormLimit(c);
        int n = random.draw(limit);
        if (n == previous)
            n = random.draw(limit);
        quiz.QuizFormNumber = static_cast<qint16>(n);

        // Form, infinitive and entry are all taken from row c, so they describe the same verb. An
        // empty cell leaves these three at the previous item's values until a later round
        // succeeds.
        if (!state.Paradigm(c, n).isEmpty()) {
            quiz.QuizForm = state.Paradigm(c, n);
            quiz.QuizInfinitive = state.verbs.CurrentVerb[c].Infinitive;
            quiz.QuizVerbEntry = state.verbs.CurrentVerb[c].Entry;
            return;
        }
    }
}

QString QuizItemForm(const ProgramState &state)
{
    return state.quiz.QuizForm;
}

QString QuizItemInfinitive(const ProgramState &state)
{
    return state.quiz.QuizInfinitive;
}

void QuizAnalyseItem(QuizState &quiz)
{
    // Form numbers start at 1, hence the n - 1 in both divisions. For n = 11, p is 10 % 6 + 1 = 5,
    // which is plural, second person, and the tense index is 10 / 6 = 1. Without the shift n = 6
    // would land in the next tense.
    const int n = quiz.QuizFormNumber;
    const int p = (n - 1) % VerbState::Persons + 1;
    const bool plural = p > 3;
    quiz.QuizNumber = plural ? QStringLiteral("Plural") : QStringLiteral("Sing");
    quiz.QuizPerson = static_cast<qint16>(plural ? p - 3 : p);
    quiz.QuizTenseIndex = static_cast<qint16>((n - 1) / VerbState::Persons);
}

QuizVerdict QuizJudge(const QuizState &quiz, const QuizSelection &selection)
{
    // The range test matters when no person is chosen: before any item is drawn a form number of 0
    // gives person 0, and an equality test alone would accept that as a match.
    if (selection.person < 1 || selection.person > 3 || selection.person != quiz.QuizPerson)
        return QuizVerdict::WrongPerson;
    // The number is kept as text, so these words must stay the same as those QuizAnalyseItem
    // writes; any other text matches neither side and counts as wrong.
    const bool numberRight = (quiz.QuizNumber == QLatin1String("Sing") && selection.number == 1)
                             || (quiz.QuizNumber == QLatin1String("Plural") && selection.number == 2);
    if (!numberRight)
        return QuizVerdict::WrongNumber;
    // List positions start at 0 and conjugations at 1, so position 5 stands for conjugation 6. No
    // selection, -1, becomes 0 and matches no drawn conjugation.
    if (selection.conjPosition + 1 != quiz.QuizConjugation)
        return QuizVerdict::WrongConjugation;
    // Both sides start at 0 here, so nothing is added; the tense list must keep the order of the
    // paradigm's tenses.
    if (selection.tensePosition != quiz.QuizTenseIndex)
        return QuizVerdict::WrongTense;
    return QuizVerdict::Right;
}

qint32 QuizSolutionPauseSteps(qint16 delayFactor)
{
    // A delay factor of 10 gives 30 steps. The largest 16-bit value, 32767, gives 98301, which
    // only the wider result type can hold.
    return 3 * static_cast<qint32>(delayFactor);
}
