#include "nouns/declension_drill.h"

#include "nouns/noun_paradigms.h"

namespace nouns {

void loadChooser(NounState &nouns)
{
    nouns.ChosenDeclension = 0;
    nouns.CaseIndex = 0;
}

void loadDrill(NounState &nouns, const QString &UiLanguage, const QString &LengthMark, RandomSource &random,
               const WordListState *list)
{
    nouns.DeclensionClass = nouns.ChosenDeclension;
    BuildNounParadigms(nouns.Paradigms, UiLanguage, LengthMark, random, list);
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

Judgement checkAnswer(NounState &nouns, const QString &typed, const QString &LengthMark)
{
    const bool right = answers::isRightAnswer(typed, nouns.DeclAnswer, LengthMark);
    Judgement judgement = Judgement::None;
    if (!right && nouns.AnswerJudged == 0)
        judgement = Judgement::Wrong;
    else if (right)
        judgement = Judgement::Right;
    nouns.AnswerJudged = 1;
    return judgement;
}

QStringList boxNames(const QList<int> &boxes, uilanguage::Column language, wrongnote::Article article)
{
    QStringList names;
    for (const int box : boxes) {
        if (box < 0 || box >= BoxCount)
            continue;
        names << wrongnote::caseAndNumber(language, box % 5 + 1, box >= 5, article);
        if (names.size() == wrongnote::MaxNames)
            break;
    }
    return names;
}

QString wrongAnswerNote(const NounState &nouns, const QString &UiLanguage, const QString &LengthMark,
                        const QString &typed)
{
    const int c = nouns.DeclensionClass;
    if (c < 1 || c > ClassCount)
        return {};
    const auto &forms = nouns.Paradigms.NounForms[c];
    return wrongnote::note(
        uilanguage::fromSetting(UiLanguage), typed, nouns.DeclAnswer, LengthMark, nouns.Paradigms.NamedForms[c],
        [&forms](int box) { return box >= 0 && box < BoxCount ? forms[box] : QString(); },
        [](const QList<int> &boxes, uilanguage::Column language) { return boxNames(boxes, language); });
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
