#pragma once
// Verb subsystem values that live for the whole run: the current verb of each
// conjugation number and the table of composed forms.

#include <QString>
#include <array>

// Glosses a translation line is built from; all five slots may be empty.
struct VerbGloss {
    QString Base;
    QString Past;
    QString Participle;
    QString Fourth;
    QString Fifth;
};

// The verb drawn for one conjugation number by the last paradigm build.
struct CurrentVerbSlot {
    QString Infinitive;
    VerbGloss Gloss;
    QString PresentStem;
    QString PerfectStem;
    QString ParticipleStem;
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
    std::array<CurrentVerbSlot, VerbParadigm::Conjugations + 1> CurrentVerb{};
};
