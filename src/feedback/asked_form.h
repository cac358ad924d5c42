#pragma once
// A form of the review boxes made ready to ask again (record/review_forms):
// the word it belongs to with its gloss, the form's name and the form
// itself, and what names a wrong answer. An exercise that composes its own
// review forms (exercises/exercise_hooks.h) fills it in its folder.

#include "base/answer_comparison.h"
#include "feedback/wrong_answer_note.h"

#include <QString>
#include <QStringList>

namespace reviewforms {

struct AskedForm {
    bool known = false;   // the numbers name a form of the lexicons
    QString lemma;        // as the drills record it: infinitive, nominative, pronoun group
    QString lemmaLine;    // with its gloss where the language has one ("lauda:re = to praise")
    QString formName;     // "2nd person singular, Present Indicative", "Genitiv Plural"
    QString expected;     // in colon notation, with the given length mark
    QStringList cells;    // every form of the word's table by cell, for naming a wrong answer
    answers::FormIndex index;
    wrongnote::CellNamer names;
};

} // namespace reviewforms
