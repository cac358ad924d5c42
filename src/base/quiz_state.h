#pragma once
// Values of the verb-form quiz that live for the whole run (one instance,
// inside ProgramState). They survive while the quiz window is hidden, so the
// next opening shows the same item and continues the same block of draws.

#include <QString>
#include <QtGlobal>
#include <array>

struct QuizState {
    static constexpr int BlockSize = 21;     // conjugation draws in one block
    static constexpr int PerConjugation = 3; // draws of one conjugation within a block

    // The current item: conjugation number 1..7 and form number within Paradigm.
    qint16 QuizConjugation = 0;
    qint16 QuizFormNumber = 0;
    // The item as it was drawn: its form and infinitive (colon notation, with
    // the marks) and its verb's lexicon entry. Kept here, since any drill
    // opened while the quiz is hidden builds Paradigm afresh from other verbs.
    QString QuizForm;
    QString QuizInfinitive;
    qint16 QuizVerbEntry = 0;

    // The current block: draws of each conjugation 1..7 (index 0 unused) and
    // of all of them together.
    std::array<qint16, 8> QuizConjCounts{};
    qint16 QuizItemCount = 0;

    // The current item identified (QuizAnalyseItem).
    qint16 QuizPerson = 0;     // 1..3
    QString QuizNumber;        // "Sing" or "Plural"
    qint16 QuizTenseIndex = 0; // 0..20, a position in the tense list

    // The identification the window's selections make up.
    QString QuizAnswerText;

    // List positions the window's two lists get back whenever it rebuilds them.
    qint16 QuizSavedConjIndex = 0;
    qint16 QuizSavedTenseIndex = 0;
};
