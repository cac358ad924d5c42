#include "nouns/declension.h"
#include "nouns/declension_design.h"

#include "base/pause.h"
#include "feedback/score.h"
#include "nouns/declension_drill.h"
#include "nouns/declension_texts.h"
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

Declension::Declension(AppContext &context)
    : DrillWindow(context, declensionDesign(), exercises::find(record::Declension)->helpTopic,
                  {.ok = "Continue", .quit = "DeclQuitButton", .question = "DeclQuestion", .score = "NScore", .parking = "DDummy"})
{
    QList<QLineEdit *> boxes;
    for (int i = 0; i < nouns::BoxCount; ++i) {
        QLineEdit *box = control<QLineEdit>(QStringLiteral("DeclText_%1").arg(i));
        box->setAcceptDrops(false);
        boxes << box;
    }
    setAnswerBoxes(boxes);
    answerbox::makeParkingBox(parkingBox(), nouns::parkingBoxName(state.language()));

    // Load.
    scoreLabel()->setText(score::text(state.scorePercent));
    applyCaptions();
    nouns::loadDrill(state.nouns, state.language(), state.lengthMark, ctx.random, &state.wordList);
    const NounParadigms &tables = state.nouns.paradigms;
    const int c = state.nouns.declensionClass;
    const bool known = c >= 1 && c <= nouns::ClassCount;
    control<DesignedLabel>(QStringLiteral("DeclName"))->setCaption(known ? tables.declensionTitle[c] : QString());
    control<DesignedLabel>(QStringLiteral("DTransGend"))
        ->setCaption(known ? answers::shown(tables.glossLine[c], state.showsMacrons()) : QString());
    for (int i = 0; i < int(boxes.size()); ++i)
        boxes[i]->setReadOnly(i != state.nouns.caseIndex);
}

void Declension::applyCaptions()
{
    const nouns::DrillCaptions captions = nouns::drillCaptions(state.language());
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
        answerBox(i)->setAccessibleName(nouns::boxDescription(i, state.language()));
    parkingBox()->setAccessibleName(nouns::parkingBoxName(state.language()));
    control<DesignedLabel>(QStringLiteral("DeclQuestion"))->setAccessibleName(answerbox::questionMarkName(state.language()));
}

int Declension::askedBox() const
{
    return qBound(0, int(state.nouns.caseIndex), nouns::BoxCount - 1);
}

QString Declension::expectedAnswer() const
{
    return state.nouns.declAnswer;
}

// Only the box being asked can be written into: the focus goes on to it.
// Harmless to repeat: Qt sends focus-in again whenever the window is merely
// activated again.
bool Declension::answerBoxFocused(int box)
{
    if (box != state.nouns.caseIndex) {
        focusCurrentBox();
        return true;
    }
    nouns::prepareBox(state.nouns);
    return false;
}

void Declension::focusCurrentBox()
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
    answerBoxFocused(state.nouns.caseIndex);
}

std::optional<bool> Declension::judge(const QString &typed) const
{
    switch (nouns::checkAnswer(state.nouns, typed, state.lengthMark)) {
    case nouns::Judgement::Right: return true;
    case nouns::Judgement::Wrong: return false;
    case nouns::Judgement::None: break;
    }
    return std::nullopt;
}

QString Declension::wrongAnswerNote(const QString &typed) const
{
    return nouns::wrongAnswerNote(state.nouns, state.language(), state.lengthMark, typed);
}

// The question being asked, as the record keeps it.
record::JudgedAnswer Declension::question() const
{
    const NounParadigms &tables = state.nouns.paradigms;
    const int c = state.nouns.declensionClass;
    const bool known = c >= 1 && c <= nouns::ClassCount;
    record::JudgedAnswer answer;
    answer.exercise = record::Declension;
    answer.lemma = known ? tables.nounForms[c][0] : QString();
    answer.item = record::itemKey(c, known ? tables.drawnEntry[c] : 0);
    // A word of the teacher's list by nominative, genitive and meaning.
    if (known && !tables.listKey[c].isEmpty())
        answer.item = tables.listKey[c];
    answer.form = state.nouns.caseIndex + 1;
    answer.expected = state.nouns.declAnswer;
    return answer;
}

void Declension::nextQuestion()
{
    if (nouns::advance(state.nouns)) {
        finish();
        return;
    }
    focusCurrentBox();
}

void Declension::quitting()
{
    nouns::quitDrill(state.nouns);
}
