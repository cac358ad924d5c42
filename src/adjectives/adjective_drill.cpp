/*
 * Works out the questions and answers of an adjective drill without touching any window. A drawn
 * question is just a lexicon index and a degree; the thirty expected forms, the record number and
 * the note on a wrong answer are derived from it on demand. Boxes run across the genders first and
 * then down the cases, and every conversion here relies on that order.
 */
#include "adjectives/adjective_drill.h"

#include "base/answer_comparison.h"
#include "base/random_source.h"

#include <array>

namespace adjectives {

namespace {

bool isFirstSecond(Kind kind)
{
    return kind == Kind::UsAUm || kind == Kind::ErKeepsE || kind == Kind::ErDropsE;
}

const char *genderWord(uilanguage::Column language, Gender gender)
{
    using Words = std::array<const char *, GenderCount>;
    static constexpr uilanguage::Columns<Words> words{
        Words{"masculine", "feminine", "neuter"},
        Words{"maskulin", "feminin", "neutral"},
        Words{"masculini", "feminini", "neutrius"},
    };
    return words[language][size_t(gender)];
}

} // namespace

Question draw(Choice choice, RandomSource &random)
{
    random.reseed();
    QList<int> candidates;
    for (int i = 0; i < adjectiveCount(); ++i) {
        const Kind kind = adjective(i).kind;
        if ((choice == Choice::FirstSecond && isFirstSecond(kind)) || (choice == Choice::Third && !isFirstSecond(kind))
            || choice == Choice::Comparative || choice == Choice::Superlative)
            candidates << i;
    }
    Question q;
    // The draw is taken as 1..n and moved to a list index; qBound holds it in that range. For
    // FirstSecond the lexicon gives 11 candidates, so a draw of 11 picks index 10 of the list,
    // niger. Each choice must match at least one adjective, since the list may not be empty here.
    q.adjective = candidates.at(qBound(1, random.draw(int(candidates.size())), int(candidates.size())) - 1);
    q.degree = choice == Choice::Comparative   ? Degree::Comparative
               : choice == Choice::Superlative ? Degree::Superlative
                                               : Degree::Positive;
    return q;
}

QList<QString> table(const Question &question, const QString &mark)
{
    QList<QString> out(BoxCount);
    const Adjective &a = adjective(question.adjective);
    for (int g = 0; g < GenderCount; ++g) {
        const Forms f = forms(a, question.degree, Gender(g), mark);
        // Forms come gender by gender but boxes run row by row: slot 3 of the neuter goes to 3 * 3
        // + 2 = box 11.
        for (int slot = 0; slot < SlotCount; ++slot)
            out[slot * GenderCount + g] = f[slot];
    }
    return out;
}

QStringList boxNames(const QList<int> &boxes, uilanguage::Column language)
{
    QStringList out;
    for (const int box : boxes) {
        if (box < 0 || box >= BoxCount)
            continue;
        const int slot = slotOf(box);
        // Box 17 is slot 5, so case 5 % 5 + 1 = 1 in the plural, and 17 % 3 = 2 makes it neuter.
        const int grammaticalCase = slot % 5 + 1;
        const bool plural = slot >= 5;
        const QString gender = QString::fromUtf8(genderWord(language, genderOf(box)));
        if (language == uilanguage::Column::English)
            out << QStringLiteral("the ") + gender + u' ' + wrongnote::bareCaseAndNumber(language, grammaticalCase, plural);
        else
            out << wrongnote::caseAndNumber(language, grammaticalCase, plural) + u' ' + gender;
    }
    return out;
}

int formNumber(const Question &question, int box)
{
    return BoxCount * int(question.degree) + box + 1;
}

Question questionOf(int item, int form, int *box)
{
    Question q;
    q.adjective = item - 1;
    // Undoes formNumber(): form 35 gives 34 / 30 = degree 1 and 34 % 30 = box 4. Only the degree
    // is clamped, so the caller checks item and form first.
    q.degree = Degree(qBound(0, (form - 1) / BoxCount, DegreeCount - 1));
    if (box)
        *box = (form - 1) % BoxCount;
    return q;
}

QString wrongAnswerNote(const Question &question, int box, uilanguage::Language uiLanguage, const QString &mark,
                        const QString &typed)
{
    const QList<QString> cells = table(question, mark);
    // All thirty forms are indexed by box number, because one typed form can stand in several
    // boxes, as bonae does in five, and the note names boxes through boxNames.
    answers::FormIndex index;
    index.reset(cells.size());
    for (int i = 0; i < int(cells.size()); ++i)
        index.add(cells.at(i), i);
    const auto formOf = [&cells](int i) { return cells.value(i); };
    return wrongnote::note(uiLanguage, typed, cells.value(box), mark, index, formOf, boxNames);
}

} // namespace adjectives
