#include "nouns/declination.h"
#include "nouns/declination_design.h"

#include "base/pause.h"
#include "feedback/score.h"
#include "nouns/declension_drill.h"
#include "nouns/declination_texts.h"
#include "base/answer_box.h"
#include "base/answer_comparison.h"
#include "base/exercise_table.h"
#include "base/pointer.h"
#include "base/program_state.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

Declination::Declination(AppContext &context)
    : DrillWindow(context, declinationDesign(), exercises::find(record::Declination)->helpTopic,
                  {.ok = "Continue", .quit = "DeclQuitButton", .question = "DeclQuestion", .score = "NScore", .parking = "DDummy"})
{
    QList<QLineEdit *> boxes;
    for (int i = 0; i < nouns::BoxCount; ++i) {
        QLineEdit *box = control<QLineEdit>(QStringLiteral("DeclText_%1").arg(i));
        box->setAcceptDrops(false);
        boxes << box;
    }
    setAnswerBoxes(boxes);
    answerbox::makeParkingBox(parkingBox(), nouns::parkingBoxName(state.UiLanguage));

    // Load.
    scoreLabel()->setText(score::text(state.ScorePercent));
    applyCaptions();
    nouns::loadDrill(state.nouns, state.UiLanguage, state.LengthMark, ctx.random, &state.WordList);
    const NounParadigms &tables = state.nouns.Paradigms;
    const int c = state.nouns.DeclensionClass;
    const bool known = c >= 1 && c <= nouns::ClassCount;
    control<DesignedLabel>(QStringLiteral("DeclName"))->setCaption(known ? tables.DeclensionTitle[c] : QString());
    control<DesignedLabel>(QStringLiteral("DTransGend"))
        ->setCaption(known ? answers::shown(tables.GlossLine[c], state.showsMacrons()) : QString());
    for (int i = 0; i < int(boxes.size()); ++i)
        boxes[i]->setReadOnly(i != state.nouns.CaseIndex);
}

void Declination::applyCaptions()
{
    const nouns::DrillCaptions captions = nouns::drillCaptions(state.UiLanguage);
    setWindowTitle(captions.windowTitle);
    control<DesignedLabel>(QStringLiteral("HelpLabel"))->setCaption(captions.helpLabel);
    const auto button = [this](const char *name, const QString &caption) {
        QPushButton *b = control<QPushButton>(QString::fromLatin1(name));
        b->setText(caption);
        b->setAccessibleName(layout::plainText(caption));
    };
    button("Continue", captions.okButton);
    button("DeclQuitButton", captions.quitButton);
    const auto frame = [this](const char *name, const QString &caption) {
        QGroupBox *g = control<QGroupBox>(QString::fromLatin1(name));
        g->setTitle(caption);
        g->setAccessibleName(caption);
    };
    frame("Frame1", captions.singular);
    frame("Frame2", captions.plural);
    // What a screen reader says for the controls without a caption of their own.
    for (int i = 0; i < int(answerBoxes().size()); ++i)
        answerBox(i)->setAccessibleName(nouns::boxDescription(i, state.UiLanguage));
    parkingBox()->setAccessibleName(nouns::parkingBoxName(state.UiLanguage));
    control<DesignedLabel>(QStringLiteral("DeclQuestion"))->setAccessibleName(answerbox::questionMarkName(state.language()));
}

int Declination::askedBox() const
{
    return qBound(0, int(state.nouns.CaseIndex), nouns::BoxCount - 1);
}

QString Declination::expectedAnswer() const
{
    return state.nouns.DeclAnswer;
}

// Only the box being asked can be written into: the focus goes on to it.
// Harmless to repeat: Qt sends focus-in again whenever the window is merely
// activated again.
bool Declination::answerBoxFocused(int box)
{
    if (box != state.nouns.CaseIndex) {
        focusCurrentBox();
        return true;
    }
    nouns::prepareBox(state.nouns);
    return false;
}

void Declination::focusCurrentBox()
{
    if (ended())
        return;
    QLineEdit *box = currentAnswerBox();
    for (QLineEdit *b : answerBoxes())
        b->setReadOnly(b != box);
    // A window that is not active would not pass the keyboard on to the box.
    activateWindow();
    box->setFocus(Qt::OtherFocusReason);
    // Also when the box had the focus all along (after a wrong answer), so
    // the same form is asked afresh.
    answerBoxFocused(state.nouns.CaseIndex);
}

std::optional<bool> Declination::judge(const QString &typed) const
{
    switch (nouns::checkAnswer(state.nouns, typed, state.LengthMark)) {
    case nouns::Judgement::Right: return true;
    case nouns::Judgement::Wrong: return false;
    case nouns::Judgement::None: break;
    }
    return std::nullopt;
}

QString Declination::wrongAnswerNote(const QString &typed) const
{
    return nouns::wrongAnswerNote(state.nouns, state.UiLanguage, state.LengthMark, typed);
}

// The question being asked, as the record keeps it.
record::JudgedAnswer Declination::question() const
{
    const NounParadigms &tables = state.nouns.Paradigms;
    const int c = state.nouns.DeclensionClass;
    const bool known = c >= 1 && c <= nouns::ClassCount;
    record::JudgedAnswer answer;
    answer.exercise = record::Declination;
    answer.lemma = known ? tables.NounForms[c][0] : QString();
    answer.item = record::itemKey(c, known ? tables.DrawnEntry[c] : 0);
    // A word of the teacher's list by nominative, genitive and meaning.
    if (known && !tables.ListKey[c].isEmpty())
        answer.item = tables.ListKey[c];
    answer.form = state.nouns.CaseIndex + 1;
    answer.expected = state.nouns.DeclAnswer;
    return answer;
}

void Declination::nextQuestion()
{
    if (nouns::advance(state.nouns)) {
        finish();
        return;
    }
    focusCurrentBox();
}

void Declination::quitting()
{
    nouns::quitDrill(state.nouns);
}
