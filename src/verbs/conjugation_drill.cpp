/*
 * Moves a conjugation drill through its paradigm by changing ProgramState and the drill's own
 * small record, and tells the caller by return value where to go next. An accepted chooser row
 * sets the starting position, setUpQuestion stores the form asked there, and
 * advanceAfterRightAnswer steps on, passing over tenses the verb has no forms for. The steps share
 * formOffset, chosenTense and personIndex, which have to move together, or the form asked no
 * longer belongs to its answer box.
 */
#include "verbs/conjugation_drill.h"

#include "base/program_state.h"
#include "verbs/verb_window_texts.h"

namespace verbs {

QString expectedForm(const ProgramState &state)
{
    const int conjugation = state.chosenConjugation;
    const int form = state.formOffset + 1;
    // chosenConjugation is 0 after resetConjugationChoice, so the range is checked before the
    // table is read. formOffset counts from 0 and forms from 1: offset 7 asks form 8, the 2nd
    // person singular of tense 2.
    if (conjugation < 1 || conjugation > VerbParadigm::Conjugations || form < 1 || form > VerbParadigm::Forms)
        return {};
    return state.paradigm(conjugation, form);
}

GrammarLabels setUpQuestion(ProgramState &state, ConjugationDrill &drill)
{
    // Kept in the drill because the window and wrongAnswerNote take the expected answer from there
    // instead of looking it up again.
    drill.expectedAnswer = expectedForm(state);
    return applyGrammarLabels(state);
}

QStringList formNames(const QList<int> &forms, uilanguage::Column language, int conjugation,
                      wrongnote::Article article)
{
    static const char *const English[] = {"1st", "2nd", "3rd"};
    static const char *const Latin[] = {"prima", "secunda", "tertia"};
    const bool with = article == wrongnote::Article::With;
    // esse and velle have no passive: their forms name no voice.
    const bool hasVoice = conjugation != 6 && conjugation != 7;
    QStringList names;
    for (const int form : forms) {
        // A number outside the table is left out and does not count towards MaxNames.
        if (form < 1 || form > VerbParadigm::Forms)
            continue;
        // Each tense takes six consecutive forms, singular before plural. Form 10 gives position
        // 3, so person 0 (the 1st), plural, and tense 9 / 6 + 1 = 2.
        const int position = (form - 1) % VerbState::Persons; // 0..5
        const int person = position % 3;
        const bool plural = position >= 3;
        const int tense = (form - 1) / VerbState::Persons + 1;
        const QString tenseName = tenseOfFormName(language, tense, hasVoice);
        switch (language) {
        case uilanguage::Column::English:
            names << QStringLiteral("%1%2 person %3, %4")
                         .arg(with ? QStringLiteral("the ") : QString(), QLatin1String(English[person]),
                              plural ? QLatin1String("plural") : QLatin1String("singular"), tenseName);
            break;
        case uilanguage::Column::German:
            names << QStringLiteral("%1%2. Person %3, %4")
                         .arg(with ? QStringLiteral("die ") : QString(), QString::number(person + 1),
                              plural ? QLatin1String("Plural") : QLatin1String("Singular"), tenseName);
            break;
        case uilanguage::Column::Latin:
            names << QStringLiteral("%1 persona %2 %3")
                         .arg(QLatin1String(Latin[person]),
                              plural ? QLatin1String("pluralis") : QLatin1String("singularis"), tenseName);
            break;
        }
        if (names.size() == wrongnote::MaxNames)
            break;
    }
    return names;
}

QString wrongAnswerNote(const ProgramState &state, const ConjugationDrill &drill, const QString &typed)
{
    const int conjugation = state.chosenConjugation;
    // Checked before namedForms is indexed; without a chosen conjugation there is no verb to
    // compare the typed word with.
    if (conjugation < 1 || conjugation > VerbParadigm::Conjugations)
        return {};
    return wrongnote::note(
        state.language(), typed, drill.expectedAnswer, state.lengthMark, state.verbs.namedForms[conjugation],
        [&state, conjugation](int form) { return state.paradigm(conjugation, form); },
        [conjugation](const QList<int> &forms, uilanguage::Column language) {
            return formNames(forms, language, conjugation);
        });
}

int lastForm(int conjugation)
{
    switch (conjugation) {
    case 6: return 65; // esse: up to the imperative "este"
    case 7: return 60; // velle: no imperative
    default: return VerbParadigm::Forms;
    }
}

namespace {

// A tense without any form for this verb (the participle tenses of a verb
// without a supine) is not asked.
bool tenseIsEmpty(const ProgramState &state, int conjugation, int tense)
{
    // False outside the table also ends the skipping loops, which ask about chosenTense + 1 and so
    // can run past the last tense.
    if (conjugation < 1 || conjugation > VerbParadigm::Conjugations || tense < 1 || tense > VerbState::Tenses)
        return false;
    // Only a verb that has forms at all (a table not built asks every cell).
    if (state.paradigm(conjugation, 1).isEmpty())
        return false;
    // One filled cell is enough to keep the tense, so a tense with only some of its persons is
    // still asked. Tense 4 covers forms 19 to 24.
    for (int person = 1; person <= VerbState::Persons; ++person)
        if (!state.paradigm(conjugation, 6 * (tense - 1) + person).isEmpty())
            return false;
    return true;
}

} // namespace

// Both counters go one on first, so personIndex is 6 right after the last box. That value has to
// be turned back to 0, or the drill ended, before the next question is set up.
AfterRight advanceAfterRightAnswer(ProgramState &state, ConjugationDrill &drill)
{
    constexpr int Persons = VerbState::Persons;
    ++state.formOffset;
    ++state.personIndex;

    if (state.tenseMode == 1 && state.personIndex == Persons) {
        // The same tense again, for the verb of the next conjugation.
        state.personIndex = 0;
        ++state.chosenConjugation;
        // Back to the first form of the same tense: in tense 3 the offset has run from 12 to 18
        // and returns to 12. Skipping further conjugations leaves it alone, since a tense has the
        // same form numbers in each of them.
        state.formOffset -= Persons;
        while (state.chosenConjugation < 5 && tenseIsEmpty(state, state.chosenConjugation, state.chosenTense))
            ++state.chosenConjugation;
        // Conjugation 5 marks the end, reached after the verb of conjugation 4 or when the
        // remaining ones have no forms of this tense.
        if (state.chosenConjugation == 5) {
            drill.drillActive = 0;
            return {NextQuestion::TenseDrillDone, true, true};
        }
        return {NextQuestion::NextConjugation, true, true};
    }

    const int conjugation = state.chosenConjugation;
    if (state.personIndex == Persons) {
        // formOffset already points at the next tense here while chosenTense still names the
        // finished one, hence the + 1. Both move per skipped tense, so they stay in step.
        while (state.formOffset < lastForm(conjugation) && tenseIsEmpty(state, conjugation, state.chosenTense + 1)) {
            state.formOffset += Persons;
            ++state.chosenTense;
        }
    }
    // Tested before the change of tense, because esse stops in the middle of one: offset 65 comes
    // after five persons of tense 11. A skipped tense can also carry the offset past the limit,
    // from 60 to 66, so the test is >= and not ==.
    if (state.formOffset >= lastForm(conjugation)) {
        drill.drillActive = 0;
        state.formOffset = 0;
        state.personIndex = 0;
        return {NextQuestion::VerbDone, false, conjugation == 6 || conjugation == 7};
    }

    if (state.personIndex == Persons) {
        state.personIndex = 0;
        ++state.chosenTense;
        return {NextQuestion::NextTense, true, false};
    }
    // The boxes are not emptied within a tense, so the forms already answered stay in view.
    return {NextQuestion::NextPerson, false, false};
}

void skipEmptyFirstQuestion(ProgramState &state)
{
    if (state.tenseMode != 1 || state.personIndex != 0)
        return;
    // Stops at 4 without testing it, so the start cannot run on to 5, the value that means the
    // drill is done. formOffset needs no change, as the tense stays the same.
    while (state.chosenConjugation < 4 && tenseIsEmpty(state, state.chosenConjugation, state.chosenTense))
        ++state.chosenConjugation;
}

bool quitDrill(ProgramState &state, ConjugationDrill &drill)
{
    state.formOffset = 0;
    state.chosenTense = 1;
    state.personIndex = 0;
    drill.drillActive = 0;
    // tenseMode is left as it was, since it alone tells which chooser the drill came from.
    return state.tenseMode == 1;
}

void resetConjugationChoice(ProgramState &state)
{
    state.tenseMode = 0;
    state.chosenConjugation = 0;
    state.formOffset = 0;
    state.personIndex = 0;
}

ConjugationAccept acceptConjugationRow(ProgramState &state, int row)
{
    if (row < 0 || row >= ConjugationRows)
        return ConjugationAccept::Nothing;
    state.tenseMode = 0;
    // This row leaves chosenConjugation alone; acceptTenseMoodRow sets it once a tense is picked.
    if (row == TenseMoodRow) {
        state.tenseMode = 1;
        return ConjugationAccept::TenseMoodChooser;
    }
    state.chosenConjugation = static_cast<qint16>(row + 1);
    return ConjugationAccept::Drill;
}

bool acceptTenseMoodRow(ProgramState &state, int row)
{
    if (row < 0 || row >= TenseMoodRows)
        return false;
    // A tense drill whatever the chooser's activation did: the paradigm build
    // must keep the chosen tense.
    state.tenseMode = 1;
    state.chosenTense = static_cast<qint16>(row + 1);
    state.chosenConjugation = 1;
    // The offset of the tense's first form: row 3 is tense 4, offset 18, so the first question is
    // form 19.
    state.formOffset = static_cast<qint16>(6 * row);
    state.personIndex = 0;
    return true;
}

} // namespace verbs
