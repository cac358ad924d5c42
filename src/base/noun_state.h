#pragma once
// Values of the declension exercise that live for the whole run (one
// instance, inside ProgramState).

#include "base/answer_comparison.h"

#include <QString>
#include <QtGlobal>
#include <array>

namespace nouns {
inline constexpr int ClassCount = 9;  // noun classes 1..9, in the program's own numbering
inline constexpr int SlotCount = 10; // ending slots 1..10: nom., gen., dat., acc., abl. sg., then pl.
inline constexpr int BoxCount = 10;  // answer boxes 0..9; box k asks slot k + 1
} // namespace nouns

// The tables of one build, indexed by class 1..9 (index 0 is unused and stays
// empty, so an unset class number reads empty texts).
struct NounParadigms {
    template <typename T>
    using PerClass = std::array<T, nouns::ClassCount + 1>;

    PerClass<int> drawnEntry{};                                      // number of the drawn noun in its list
    PerClass<QString> listKey{}; // a noun of the teacher's word list: how the record names it; else empty
    PerClass<std::array<QString, nouns::SlotCount + 1>> nounEndings{}; // [class][slot 1..10]
    PerClass<QString> drawnStem{};        // classes 8 and 9: the nominative
    PerClass<QString> drawnObliqueStem{}; // classes 8 and 9 only
    PerClass<QString> glossLine{};
    PerClass<QString> declensionTitle{};
    PerClass<std::array<QString, nouns::BoxCount>> nounForms{}; // [class][box 0..9]: the expected answers
    PerClass<answers::FormIndex> namedForms{}; // [class]: the ten forms by their text (cell = box)
};

struct NounState {
    qint16 chosenDeclension = 0; // class 1..9 picked in the chooser; 0 when nothing is chosen
    qint16 declensionClass = 0;  // class the drill window asks, copied from chosenDeclension at its load
    qint16 caseIndex = 0;        // answer box being asked, 0..9
    QString declAnswer;          // expected form of box caseIndex
    qint16 answerJudged = 0;     // 1 after a check, 0 once an answer box has the focus again

    // Rebuilt by every load of the drill window (buildNounParadigms).
    NounParadigms paradigms;
};
