#pragma once
// Scripted draws for the quiz tests: the values one quizNewItem takes, in
// the order it takes them (the verb of each class for the paradigm, then the
// conjugation, then the form number).

#include "quiz/quiz_item.h"
#include "base/random_source.h"

#include <QList>
#include <initializer_list>

namespace quiztest {

// Entry 1 of every regular class: laud, mon, du:c, aud, fod.
inline QList<double> firstVerbs()
{
    return {0.0, 0.0, 0.0, 0.0, 0.0};
}

inline double conjugation(int c)
{
    return ScriptedRandom::forIndex(c, 7);
}

inline double form(int conjugationNumber, int n)
{
    return ScriptedRandom::forIndex(n, quizFormLimit(conjugationNumber));
}

// One item of conjugation c and form number n, the first verb of each class.
inline QList<double> item(int c, int n)
{
    return firstVerbs() << conjugation(c) << form(c, n);
}

} // namespace quiztest
