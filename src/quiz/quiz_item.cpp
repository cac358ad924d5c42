/*
 * Draws a quiz item and judges what the user says about it, with QuizState carrying everything
 * between the calls. quizNewItem stores the conjugation, form number and texts; quizAnalyseItem
 * derives person, number and tense from that form number; quizJudge compares these with the
 * selection. The analysis must therefore follow each new item before it is judged, or the parts of
 * the previous item would count.
 */
#include "quiz/quiz_item.h"

#include "base/program_state.h"
#include "base/random_source.h"
#include "verbs/paradigm.h"

namespace {
constexpr int Esse = 6;
constexpr int Velle = 7;

// Steps 5-8: a conjugation that still has room in the current block.
qint16 drawConjugation(QuizState &quiz, RandomSource &random)
{
    for (;;) {
        const int c = random.draw(VerbParadigm::Conjugations);
        // The reset comes after the draw, so c itself becomes the first count of the new block.
        if (quiz.quizItemCount >= QuizState::BlockSize) {
            quiz.quizConjCounts.fill(0);
            quiz.quizItemCount = 0;
        }
        // While fewer than 21 draws are counted some conjugation is below
        // three, so a uniform source ends this loop.
        if (quiz.quizConjCounts[c] == QuizState::PerConjugation)
            continue;
        ++quiz.quizConjCounts[c];
        ++quiz.quizItemCount;
        return static_cast<qint16>(c);
    }
}
} // namespace

int quizFormLimit(int conjugation)
{
    // At six persons per tense, 66 ends with the eleventh tense, the imperative, and 60 just
    // before it.
    if (conjugation == Esse)
        return 66;
    if (conjugation == Velle)
        return 60;
    return VerbParadigm::Forms;
}

void quizNewItem(ProgramState &state, RandomSource &random)
{
    QuizState &quiz = state.quiz;

    // The quiz always shows the marks, whatever the option says.
    state.lengthMark = QStringLiteral(":");
    buildParadigm(state, random);
    if (state.vowelLengthFlag == 0)
        state.lengthMark.clear();

    // Repeated attempts search the paradigm built above; it is not built again.
    for (;;) {
        random.reseed();
        const qint16 c = drawConjugation(quiz, random);
        quiz.quizConjugation = c;

        const int previous = quiz.quizFormNumber;
        random.reseed();
        const int limit = quizFormLimit(c);
        int n = random.draw(limit);
        if (n == previous)
            n = random.draw(limit);
        quiz.quizFormNumber = static_cast<qint16>(n);

        if (!state.paradigm(c, n).isEmpty()) {
            quiz.quizForm = state.paradigm(c, n);
            quiz.quizInfinitive = state.verbs.currentVerb[c].infinitive;
            quiz.quizVerbEntry = state.verbs.currentVerb[c].entry;
            return;
        }
    }
}

QString quizItemForm(const ProgramState &state)
{
    return state.quiz.quizForm;
}

QString quizItemInfinitive(const ProgramState &state)
{
    return state.quiz.quizInfinitive;
}

void quizAnalyseItem(QuizState &quiz)
{
    const int n = quiz.quizFormNumber;
    // Form 76 gives 75 % 6 + 1 = 4, so first person plural, and 75 / 6 = 12, the passive imperfect
    // indicative.
    const int p = (n - 1) % VerbState::Persons + 1;
    const bool plural = p > 3;
    quiz.quizNumber = plural ? QStringLiteral("Plural") : QStringLiteral("Sing");
    quiz.quizPerson = static_cast<qint16>(plural ? p - 3 : p);
    quiz.quizTenseIndex = static_cast<qint16>((n - 1) / VerbState::Persons);
}

QuizVerdict quizJudge(const QuizState &quiz, const QuizSelection &selection)
{
    if (selection.person < 1 || selection.person > 3 || selection.person != quiz.quizPerson)
        return QuizVerdict::WrongPerson;
    const bool numberRight = (quiz.quizNumber == QLatin1String("Sing") && selection.number == 1)
                             || (quiz.quizNumber == QLatin1String("Plural") && selection.number == 2);
    if (!numberRight)
        return QuizVerdict::WrongNumber;
    // List positions start at 0 and conjugations at 1; no selection (-1) becomes 0 and matches
    // none. Tense positions need no such shift.
    if (selection.conjPosition + 1 != quiz.quizConjugation)
        return QuizVerdict::WrongConjugation;
    if (selection.tensePosition != quiz.quizTenseIndex)
        return QuizVerdict::WrongTense;
    return QuizVerdict::Right;
}

qint32 quizSolutionPauseSteps(qint16 delayFactor)
{
    return 3 * static_cast<qint32>(delayFactor);
}
