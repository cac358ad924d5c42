#pragma once
// Values of the pronoun exercise that live for the whole run (one instance,
// inside ProgramState).

#include "base/answer_comparison.h"

#include <QString>
#include <QtGlobal>
#include <array>

// A 15 x 10 table indexed the program's way: row 1..15, form number 1..10
// (1-5 nominative to ablative singular, 6-10 the same plural). Index 0 of
// both is unused.
template <typename T>
class PronounCells {
public:
    static constexpr int Rows = 15;
    static constexpr int Forms = 10;

    T &operator()(int row, int form) { return cells_[row][form]; }
    const T &operator()(int row, int form) const { return cells_[row][form]; }

private:
    std::array<std::array<T, Forms + 1>, Rows + 1> cells_{};
};

struct PronounState {
    // Rows come in groups of three (the drill's three columns): 1-3 ego, tu,
    // reflexive; 4-6 is-ea-id; 7-9 hic-haec-hoc; 10-12 ille-illa-illud;
    // 13-15 qui-quae-quod. Filled by fillPronounTable.
    PronounCells<QString> pronounTable;
    PronounCells<qint16> pronounMissing; // 1 where the pronoun has no form, else 0
    // The thirty cells of each group of three rows by their text, group 0..4
    // (first row 1, 4, 7, 10, 13); cell = 3 x (form number - 1) + column.
    // Filled by fillPronounTable.
    std::array<answers::FormIndex, 5> namedForms{};

    // The drill's position: the cell being asked and its field.
    qint16 pronounRow = 1;
    qint16 pronounFormNumber = 1;
    qint16 pronounField = 1;
    qint16 pronounColumn = 0;
    qint16 pronounPass = 0; // 0 singular pass, 1 plural pass
    QString pronounExpected;
};
