#pragma once
// Values of the declension exercise that live for the whole run (one
// instance, inside ProgramState).

#include "nouns/noun_paradigms.h"

#include <QString>
#include <QtGlobal>

struct NounState {
    qint16 ChosenDeclension = 0; // class 1..9 picked in the chooser; 0 when nothing is chosen
    qint16 DeclensionClass = 0;  // class the drill window asks, copied from ChosenDeclension at its load
    qint16 CaseIndex = 0;        // answer box being asked, 0..9
    QString DeclAnswer;          // expected form of box CaseIndex
    qint16 AnswerJudged = 0;     // 1 after a check, 0 once an answer box has the focus again

    // Rebuilt by every load of the drill window (BuildNounParadigms).
    NounParadigms Paradigms;
};
