#pragma once
// Verb subsystem values that live for the whole run: the current verb of each
// conjugation number, the table of composed forms, the person pronouns of the
// translation line and the stored grammatical titles of the drill window.

#include "base/answer_comparison.h"

#include <QString>
#include <array>

// Glosses a translation line is built from; all five slots may be empty.
struct VerbGloss {
    QString base;
    QString past;
    QString participle;
    QString fourth;
    QString fifth;
    bool perfectWithSein = false; // German: the perfect tenses take "sein"
};

// The verb drawn for one conjugation number by the last paradigm build. The
// stems are already composed with the vowel-length mark of that build.
struct CurrentVerbSlot {
    QString infinitive;
    VerbGloss gloss;
    QString presentStem;
    QString perfectStem; // empty for the first conjugation, esse and velle
    QString participleStem;
    int entry = 0; // number of the verb within its class (1 for esse and velle), 0 before the first build
    bool shortImperative = false; // the singular imperative is the bare stem (du:c)
    // A verb of the teacher's word list: how the record names it, and its
    // meaning line ("carry / tragen"); both empty for a built-in verb.
    QString listKey;
    QString listMeaning;
};

// Forms by conjugation number 1..7 and form number 1..126; index 0 is unused
// so the program's own numbering reads directly.
class VerbParadigm {
public:
    static constexpr int Conjugations = 7;
    static constexpr int Forms = 126;

    QString &operator()(int conjugation, int form) { return cells_[conjugation][form]; }
    const QString &operator()(int conjugation, int form) const { return cells_[conjugation][form]; }
    void clear()
    {
        for (auto &row : cells_)
            for (auto &cell : row)
                cell.clear();
    }

private:
    std::array<std::array<QString, Forms + 1>, Conjugations + 1> cells_{};
};

struct VerbState {
    static constexpr int Tenses = 21;
    static constexpr int Persons = 6;

    std::array<CurrentVerbSlot, VerbParadigm::Conjugations + 1> currentVerb{};

    // Person 1..6, loaded by every paradigm build for the interface language.
    std::array<QString, Persons + 1> personPronoun{};

    // Titles stored by the last applyGrammarLabels of a language that has
    // them; a language without titles of its own leaves them as they were.
    std::array<QString, VerbParadigm::Conjugations + 1> conjugationTitle{};
    std::array<QString, Tenses + 1> tenseTitle{};

    // The forms of each conjugation number by their text (cell = form
    // number), rebuilt with every paradigm, so that a wrong answer that is
    // another form of the drawn verb can be named at once.
    std::array<answers::FormIndex, VerbParadigm::Conjugations + 1> namedForms{};
};
