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
    qint16 quizConjugation = 0;
    qint16 quizFormNumber = 0;
    // The item as it was drawn: its form and infinitive (colon notation, with
    // the marks) and its verb's lexicon entry. Kept here, since any drill
    // opened while the quiz is hidden builds Paradigm afresh from other verbs.
    QString quizForm;
    QString quizInfinitive;
    qint16 quizVerbEntry = 0;

    // The current block: draws of each conjugation 1..7 (index 0 unused) and
    // of all of them together.
    std::array<qint16, 8> quizConjCounts{};
    qint16 quizItemCount = 0;

    // The current item identified (quizAnalyseItem).
    qint16 quizPerson = 0;     // 1..3
    QString quizNumber;        // "Sing" or "Plural"
    qint16 quizTenseIndex = 0; // 0..20, a position in the tense list

    // The identification the window's selections make up.
    QString quizAnswerText;

    // List positions the window's two lists get back whenever it rebuilds them.
    qint16 quizSavedConjIndex = 0;
    qint16 quizSavedTenseIndex = 0;
};
