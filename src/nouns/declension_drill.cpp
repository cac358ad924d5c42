#include "nouns/declension_drill.h"

#include "nouns/noun_paradigms.h"

namespace nouns {

void loadChooser(NounState &nouns)
{
    nouns.ChosenDeclension = 0;
    nouns.CaseIndex = 0;
}

void loadDrill(NounState &nouns, const QString &UiLanguage, const QString &LengthMark, RandomSource &random)
{
    nouns.DeclensionClass = nouns.ChosenDeclension;
    BuildNounParadigms(nouns.Paradigms, UiLanguage, LengthMark, random);
    // Prepared now as well, so an OK before any box has had the focus judges
    // against this noun and not against the last form of the previous one.
    prepareBox(nouns);
}

QString expectedForm(const NounState &nouns, int box)
{
    const int c = nouns.DeclensionClass;
    if (c < 1 || c > ClassCount || box < 0 || box >= BoxCount)
        return QString();
    return nouns.Paradigms.NounForms[c][box];
}

void prepareBox(NounState &nouns)
{
    nouns.AnswerJudged = 0;
    nouns.DeclAnswer = expectedForm(nouns, nouns.CaseIndex);
}

Judgement checkAnswer(NounState &nouns, const QString &typed)
{
    Judgement judgement = Judgement::None;
    if (typed != nouns.DeclAnswer && nouns.AnswerJudged == 0)
        judgement = Judgement::Wrong;
    else if (typed == nouns.DeclAnswer)
        judgement = Judgement::Right;
    nouns.AnswerJudged = 1;
    return judgement;
}

bool advance(NounState &nouns)
{
    ++nouns.CaseIndex;
    if (nouns.CaseIndex > BoxCount - 1) {
        nouns.CaseIndex = 0;
        return true;
    }
    return false;
}

void quitDrill(NounState &nouns)
{
    nouns.DeclensionClass = 0;
    nouns.ChosenDeclension = 0;
    nouns.CaseIndex = 0;
}

} // namespace nouns
