#pragma once
// The paradigm builder: draws one verb per regular class and composes every
// form of the seven conjugation numbers (1..5 regular, 6 esse, 7 velle) into
// Paradigm, 21 tenses by six persons; form number = 6 * (tense - 1) + person.

#include "verbs/grammar_labels.h"
#include "verbs/verb_lexicon.h"

struct ProgramState;
class RandomSource;

// The last step of a build: the drill window shows the base form, its title
// and the tense label. Implemented by the drill window; the quiz passes none.
class ParadigmListener {
public:
    virtual ~ParadigmListener() = default;
    virtual void paradigmBuilt(const GrammarLabels &labels) = 0;
};

// The whole build, in this order:
// 1. chosenTense := 1 unless tenseMode is 1 (a tense drill keeps its tense);
// 2. draw the verbs of classes 1-5 (drawCurrentVerbs) and compose their forms
//    as stem + ending with the current lengthMark;
// 3. esse and velle: their current verbs and fixed forms;
//    every conjugation's forms are indexed by their text (verbs.namedForms);
// 4. load the person pronouns of uiLanguage;
// 5. applyGrammarLabels, handed to `listener` when there is one.
void buildParadigm(ProgramState &state, RandomSource &random, ParadigmListener *listener = nullptr);

// The same build with the given verb of each class instead of a draw.
void buildParadigm(ProgramState &state, const verbs::VerbChoice &choice, ParadigmListener *listener = nullptr);
