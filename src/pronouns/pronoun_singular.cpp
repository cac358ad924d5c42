#include "pronouns/pronoun_singular.h"
#include "pronouns/pronoun_singular_design.h"

#include "base/pause.h"
#include "pronouns/pronoun_drill.h"
#include "pronouns/pronoun_pictures.h"
#include "pronouns/pronoun_table.h"
#include "pronouns/pronoun_texts.h"
#include "base/answer_box.h"
#include "base/answer_comparison.h"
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
    : DialogWindow(context, pronounSingularDesign(), Leave::ByCommand),
      dummy_(control<QLineEdit>(QStringLiteral("Pdummy"))),
      title_(control<DesignedLabel>(QStringLiteral("PronounSingLabel")))
{
    setHelpTopic(8);
    for (int i = 1; i <= PronounFieldCount; ++i) {
        QLineEdit *f = control<QLineEdit>(QStringLiteral("Pronoun_%1").arg(i));
        fields_[i - 1] = f;
        f->installEventFilter(this);
    }
    answerbox::makeParkingBox(dummy_, pronountexts::drill(state.UiLanguage).parkingBox);
    control<PictureControl>(QStringLiteral("SingularPicture"))->setImage(pronounpictures::singular());
    control<PictureControl>(QStringLiteral("PluralPicture"))->setImage(pronounpictures::plural());

    connect(control<QPushButton>(QStringLiteral("Pcontinue")), &QPushButton::clicked, this,
            ctx.pause.unlessPaused([this] { PronounCheckAnswer(); }));
    connect(control<QPushButton>(QStringLiteral("PronounQuit")), &QPushButton::clicked, this,
            ctx.pause.unlessPaused([this] { PronounQuitDrill(); }));
    connect(control<DesignedLabel>(QStringLiteral("PQuestion")), &DesignedLabel::clicked, this,
            ctx.pause.unlessPaused([this] { PronounShowAnswer(); }));
    PronounDrillCreate();
}

void PronounSingular::PronounDrillCreate()
{
    // Centred by DialogWindow. The navigator hides the main window.
    auto *ok = control<QPushButton>(QStringLiteral("Pcontinue"));
    auto *quitButton = control<QPushButton>(QStringLiteral("PronounQuit"));
    ok->setDefault(true);
    const pronountexts::DrillTexts texts = pronountexts::drill(state.UiLanguage);
    setWindowTitle(texts.title);
    ok->setText(texts.ok);
    ok->setAccessibleName(layout::plainText(texts.ok));
    quitButton->setText(texts.quit);
    quitButton->setAccessibleName(layout::plainText(texts.quit));
    dummy_->setAccessibleName(texts.parkingBox);
    auto *help = control<DesignedLabel>(QStringLiteral("Label16"));
    help->setCaption(texts.helpLabel);
    help->setAccessibleName(texts.helpLabel);
    auto *question = control<DesignedLabel>(QStringLiteral("PQuestion"));
    question->setAccessibleName(answerbox::questionMarkName(state.UiLanguage));
    question->setAccessibleDescription(texts.questionDescription);
    PronounDrillStart(state.pronouns);
    FillPronounTable(state.pronouns, state.LengthMark);
    pointer::setArrow();
}

void PronounSingular::startGroup(int group)
{
    PronounStartAt(state.pronouns, group);
    showHeadings();
    title_->setCaption(pronountexts::groupTitle(group, state.UiLanguage));
    title_->setAccessibleName(title_->text());
    showDecoration();
    describeFields();
    bringToFront();
    askCurrentField();
}

// The cell of PronounField is asked: its expected form is looked up (a cell
// without a form is passed over) and its field gets the keyboard. Done
// directly, not only from the focus handler, so that the expected form never
// depends on when the window manager delivers the focus.
void PronounSingular::askCurrentField()
{
    if (ended_)
        return;
    prepareCurrentField();
    focusField(state.pronouns.PronounField);
}

// Returns whether a cell without a form was passed over.
bool PronounSingular::prepareCurrentField()
{
    const int skipped = PronounPrepareField(state.pronouns);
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

// Only the current field can be typed in. Qt repeats focus-in events when a
// window is merely re-activated, so this must be harmless to run again.
// Returns whether the focus was sent on to the current field.
bool PronounSingular::PronounFieldFocus(int i)
{
    if (ended_ || showingAnswer_)
        return false;
    if (i != state.pronouns.PronounField || prepareCurrentField()) {
        focusField(state.pronouns.PronounField);
        return true;
    }
    return false;
}

void PronounSingular::PronounCheckAnswer()
{
    if (ended_ || awaitingFeedback_ || showingAnswer_)
        return;
    const PronounState &p = state.pronouns;
    const QString typed = field(p.PronounField)->text();
    const bool right = answers::isRightAnswer(typed, p.PronounExpected, state.LengthMark);
    // One answer at a time: a second Enter before the feedback window has
    // taken over would count the same answer twice.
    awaitingFeedback_ = true;
    record::JudgedAnswer answer = judgedAnswer(typed);
    answer.correct = right;
    emit judged(answer, right ? QString() : PronounWrongAnswerNote(p, state.UiLanguage, state.LengthMark, typed));
}

// The answer to the cell being asked, not yet marked right or shown.
record::JudgedAnswer PronounSingular::judgedAnswer(const QString &typed) const
{
    const PronounState &p = state.pronouns;
    record::JudgedAnswer answer;
    answer.exercise = record::Pronouns;
    answer.lemma = title_->text();
    answer.item = record::itemKey((p.PronounRow - 1) / 3 + 1);
    answer.form = 10 * (p.PronounRow - 1) + p.PronounFormNumber;
    answer.expected = p.PronounExpected;
    answer.typed = typed;
    answer.marks = state.VowelLengthFlag == 1;
    answer.language = state.UiLanguage;
    return answer;
}

void PronounSingular::PronounShowAnswer()
{
    if (ended_ || awaitingFeedback_ || showingAnswer_)
        return;
    showingAnswer_ = true;
    const int i = state.pronouns.PronounField;
    record::JudgedAnswer answer = judgedAnswer(field(i)->text());
    answer.shown = true;
    emit judged(answer, QString());
    setFieldColour(i, Red);
    field(i)->setText(answers::shown(state.pronouns.PronounExpected, state.showsMacrons()));
    dummy_->setFocus(Qt::OtherFocusReason);
    QPointer<PronounSingular> self(this);
    ctx.pause.wait(state.DelayFactor);
    if (!self)
        return;
    setFieldColour(i, Black);
    field(i)->clear();
    showingAnswer_ = false;
    focusField(state.pronouns.PronounField);
}

// The feedback steps follow only an answer this window has sent: a drill
// started afresh while the feedback for the old one was still on its way
// must not move on by itself.
void PronounSingular::beforeRightAnswerPause()
{
    if (awaitingFeedback_ && !ended_)
        setFieldColour(state.pronouns.PronounField, Black);
}

void PronounSingular::AfterRightAnswer()
{
    if (!awaitingFeedback_ || ended_)
        return;
    awaitingFeedback_ = false;
    PronounState &p = state.pronouns;
    setFieldColour(p.PronounField, Black); // the typed form stays in the field
    switch (PronounAfterRight(p)) {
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
        PronounQuitDrill();
        return;
    }
    askCurrentField();
}

void PronounSingular::AfterWrongAnswer()
{
    if (!awaitingFeedback_ || ended_)
        return;
    awaitingFeedback_ = false;
    field(state.pronouns.PronounField)->clear();
    focusField(state.pronouns.PronounField);
}

QLabel *PronounSingular::scoreLabel()
{
    return control<QLabel>(QStringLiteral("PScore"));
}

void PronounSingular::PronounQuitDrill()
{
    if (ended_)
        return;
    end();
    emit finished();
}

void PronounSingular::discard()
{
    end();
}

// Never deleted at once: this may run inside one of the window's own handlers.
void PronounSingular::end()
{
    if (ended_)
        return;
    ended_ = true;
    hide();
    deleteLater();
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
        PronounHeadings(state.pronouns.PronounPass, PronounFirstRow(state.pronouns));
    for (int column = 0; column < 3; ++column) {
        auto *frame = control<QGroupBox>(QStringLiteral("Frame%1").arg(column + 1));
        frame->setTitle(headings[column]);
        frame->setAccessibleName(headings[column]);
    }
}

void PronounSingular::showDecoration()
{
    const bool plural = state.pronouns.PronounPass == 1;
    control<PictureControl>(QStringLiteral("SingularPicture"))->setVisible(!plural);
    control<PictureControl>(QStringLiteral("PluralPicture"))->setVisible(plural);
    control<DesignedLabel>(QStringLiteral("PluralLabel"))->setVisible(plural);
}

void PronounSingular::describeFields()
{
    const int firstRow = PronounFirstRow(state.pronouns);
    for (int i = 1; i <= PronounFieldCount; ++i)
        field(i)->setAccessibleName(PronounFieldDescription(i, state.pronouns.PronounPass, firstRow, state.UiLanguage));
}

bool PronounSingular::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::KeyPress) {
        for (int i = 1; i <= PronounFieldCount; ++i) {
            if (watched != fields_[i - 1])
                continue;
            if (event->type() == QEvent::FocusIn)
                return PronounFieldFocus(i); // a field passed over never shows a cursor
            if (answerbox::asksForAnswer(static_cast<QKeyEvent *>(event))) {
                PronounShowAnswer();
                return true;
            }
            return false;
        }
    }
    return DialogWindow::eventFilter(watched, event);
}

void PronounSingular::paintEvent(QPaintEvent *event)
{
    pointer::setArrow();
    DialogWindow::paintEvent(event);
}

void PronounSingular::showEvent(QShowEvent *event)
{
    pointer::setArrow();
    showDecoration();
    DialogWindow::showEvent(event);
}
