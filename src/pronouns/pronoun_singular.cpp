#include "pronouns/pronoun_singular.h"
#include "pronouns/pronoun_singular_design.h"

#include "base/pause.h"
#include "pronouns/pronoun_drill.h"
#include "pronouns/pronoun_pictures.h"
#include "pronouns/pronoun_table.h"
#include "pronouns/pronoun_texts.h"
#include "base/answer_box.h"
#include "base/answer_comparison.h"
#include "base/exercise_table.h"
#include "base/layout_builder.h"
#include "base/pointer.h"
#include "base/program_state.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using answerbox::Black;
using answerbox::Blue;
using answerbox::Red;

PronounSingular::PronounSingular(AppContext &context)
    : DrillWindow(context, pronounSingularDesign(), exercises::find(record::Pronouns)->helpTopic,
                  {.ok = "Pcontinue", .quit = "PronounQuit", .question = "PQuestion", .score = "PScore", .parking = "Pdummy"}),
      title_(control<DesignedLabel>(QStringLiteral("PronounSingLabel")))
{
    QList<QLineEdit *> fields;
    for (int i = 1; i <= PronounFieldCount; ++i)
        fields << control<QLineEdit>(QStringLiteral("Pronoun_%1").arg(i));
    setAnswerBoxes(fields);
    answerbox::makeParkingBox(parkingBox(), pronountexts::drill(state.language()).parkingBox);
    control<PictureControl>(QStringLiteral("SingularPicture"))->setImage(pronounpictures::singular());
    control<PictureControl>(QStringLiteral("PluralPicture"))->setImage(pronounpictures::plural());
    createDrill();
}

void PronounSingular::createDrill()
{
    // Centred by DialogWindow. The navigator hides the main window.
    auto *ok = okButton();
    auto *quitButton = control<QPushButton>(QStringLiteral("PronounQuit"));
    const pronountexts::DrillTexts texts = pronountexts::drill(state.language());
    setWindowTitle(texts.title);
    ok->setText(texts.ok);
    ok->setAccessibleName(layout::plainText(texts.ok));
    quitButton->setText(texts.quit);
    quitButton->setAccessibleName(layout::plainText(texts.quit));
    parkingBox()->setAccessibleName(texts.parkingBox);
    auto *help = control<DesignedLabel>(QStringLiteral("Label16"));
    help->setCaption(texts.helpLabel);
    help->setAccessibleName(texts.helpLabel);
    auto *question = control<DesignedLabel>(QStringLiteral("PQuestion"));
    question->setAccessibleName(answerbox::questionMarkName(state.language()));
    question->setAccessibleDescription(texts.questionDescription);
    pronounDrillStart(state.pronouns);
    fillPronounTable(state.pronouns, state.lengthMark);
    pointer::setArrow();
}

void PronounSingular::startGroup(int group)
{
    pronounStartAt(state.pronouns, group);
    showHeadings();
    title_->setCaption(pronountexts::groupTitle(group, state.language()));
    title_->setAccessibleName(title_->text());
    showDecoration();
    describeFields();
    bringToFront();
    askCurrentField();
}

// The cell of pronounField is asked: its expected form is looked up (a cell
// without a form is passed over) and its field gets the keyboard. Done
// directly, not only from the focus handler, so that the expected form never
// depends on when the window manager delivers the focus.
void PronounSingular::askCurrentField()
{
    if (ended())
        return;
    prepareCurrentField();
    focusField(state.pronouns.pronounField);
}

// Returns whether a cell without a form was passed over.
bool PronounSingular::prepareCurrentField()
{
    const int skipped = pronounPrepareField(state.pronouns);
    if (skipped)
        field(skipped)->setText(PronounPlaceholder);
    return skipped != 0;
}

void PronounSingular::focusField(int i)
{
    if (i < 1 || i > PronounFieldCount)
        return;
    // Focus is per window: a window that is not active keeps it to itself.
    // Asked every time, not only when the window seems inactive: a feedback
    // window that has just been up may still be taking the activation.
    if (isVisible())
        activateWindow();
    field(i)->setFocus(Qt::OtherFocusReason);
}

int PronounSingular::askedBox() const
{
    return state.pronouns.pronounField - 1;
}

QString PronounSingular::expectedAnswer() const
{
    return state.pronouns.pronounExpected;
}

// Only the current field can be typed in. Qt repeats focus-in events when a
// window is merely re-activated, so this must be harmless to run again.
// Eats the event when the focus was sent on to the current field (a field
// passed over never shows a cursor).
bool PronounSingular::answerBoxFocused(int box)
{
    if (ended() || showingAnswer())
        return false;
    if (box + 1 != state.pronouns.pronounField || prepareCurrentField()) {
        focusField(state.pronouns.pronounField);
        return true;
    }
    return false;
}

QString PronounSingular::wrongAnswerNote(const QString &typed) const
{
    return pronounWrongAnswerNote(state.pronouns, state.language(), state.lengthMark, typed);
}

// The question being asked, as the record keeps it.
record::JudgedAnswer PronounSingular::question() const
{
    const PronounState &p = state.pronouns;
    record::JudgedAnswer answer;
    answer.exercise = record::Pronouns;
    answer.lemma = title_->text();
    answer.item = record::itemKey((p.pronounRow - 1) / 3 + 1);
    answer.form = 10 * (p.pronounRow - 1) + p.pronounFormNumber;
    answer.expected = p.pronounExpected;
    return answer;
}

void PronounSingular::askAgain()
{
    focusField(state.pronouns.pronounField);
}

// The feedback steps follow only an answer this window has sent: a drill
// started afresh while the feedback for the old one was still on its way
// must not move on by itself.
void PronounSingular::beforeRightAnswerPause()
{
    if (awaitingFeedback() && !ended())
        setFieldColour(state.pronouns.pronounField, Black);
}

// The typed form stays in the field, in black.
qint64 PronounSingular::rightAnswerColour() const
{
    return Black;
}

void PronounSingular::nextQuestion()
{
    PronounState &p = state.pronouns;
    switch (pronounAfterRight(p)) {
    case PronounNext::NextCell:
        break;
    case PronounNext::PluralPass:
        for (int i = 1; i <= PronounFieldCount; ++i) {
            setFieldColour(i, Blue);
            field(i)->clear();
        }
        showHeadings();
        showDecoration();
        describeFields();
        break;
    case PronounNext::DrillOver:
        finish();
        return;
    }
    askCurrentField();
}

void PronounSingular::setFieldColour(int i, qint64 bbggrr)
{
    if (i < 1 || i > PronounFieldCount)
        return;
    answerbox::setTextColour(field(i), bbggrr);
}

void PronounSingular::showHeadings()
{
    const std::array<QString, 3> headings =
        pronounHeadings(state.pronouns.pronounPass, pronounFirstRow(state.pronouns));
    for (int column = 0; column < 3; ++column) {
        auto *frame = control<QGroupBox>(QStringLiteral("Frame%1").arg(column + 1));
        frame->setTitle(headings[column]);
        frame->setAccessibleName(headings[column]);
    }
}

void PronounSingular::showDecoration()
{
    const bool plural = state.pronouns.pronounPass == 1;
    control<PictureControl>(QStringLiteral("SingularPicture"))->setVisible(!plural);
    control<PictureControl>(QStringLiteral("PluralPicture"))->setVisible(plural);
    control<DesignedLabel>(QStringLiteral("PluralLabel"))->setVisible(plural);
}

void PronounSingular::describeFields()
{
    const int firstRow = pronounFirstRow(state.pronouns);
    for (int i = 1; i <= PronounFieldCount; ++i)
        field(i)->setAccessibleName(pronounFieldDescription(i, state.pronouns.pronounPass, firstRow, state.language()));
}

void PronounSingular::paintEvent(QPaintEvent *event)
{
    pointer::setArrow();
    DrillWindow::paintEvent(event);
}

// The field asked gets the keyboard from askCurrentField, not here.
void PronounSingular::windowShown()
{
    showDecoration();
}
