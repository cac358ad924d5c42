/*
 * Takes one question at a time through judging and feedback. checkAnswer() judges the asked box,
 * emits judged() and leaves awaitingFeedback_ set until afterRightAnswer() or afterWrongAnswer()
 * clears it; showAnswer() runs its own pause instead and then asks again. The flags ended_,
 * awaitingFeedback_ and showingAnswer_ keep these steps from overlapping. A subclass has to call
 * setAnswerBoxes() first, because with an empty list no box counts as asked and nothing is judged.
 */
#include "feedback/drill_window.h"

#include "base/answer_box.h"
#include "base/answer_comparison.h"
#include "base/pause.h"
#include "base/pointer.h"
#include "base/program_state.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <utility>

DrillWindow::DrillWindow(AppContext &context, const layout::Window &design, int helpTopic, const Controls &controls)
    : DialogWindow(context, design, Leave::ByCommand),
      score_(control<QLabel>(QString::fromLatin1(controls.score))),
      ok_(control<QPushButton>(QString::fromLatin1(controls.ok)))
{
    setHelpTopic(helpTopic);
    if (controls.parking)
        parking_ = control<QLineEdit>(QString::fromLatin1(controls.parking));
    connect(ok_, &QPushButton::clicked, this, ctx.pause.unlessPaused([this] { checkAnswer(); }));
    connect(control<QPushButton>(QString::fromLatin1(controls.quit)), &QPushButton::clicked, this,
            ctx.pause.unlessPaused([this] { quit(); }));
    connect(control<DesignedLabel>(QString::fromLatin1(controls.question)), &DesignedLabel::clicked, this,
            ctx.pause.unlessPaused([this] { showAnswer(); }));
    ok_->setDefault(true); // Enter in an answer box presses OK
}

void DrillWindow::setAnswerBoxes(const QList<QLineEdit *> &boxes)
{
    // A box's place in this list is the number askedBox() returns and answerBoxFocused() receives.
    boxes_ = boxes;
    for (QLineEdit *box : boxes_)
        box->installEventFilter(this);
}

QLineEdit *DrillWindow::currentAnswerBox() const
{
    const int box = askedBox();
    return box >= 0 && box < boxes_.size() ? boxes_.at(box) : nullptr;
}

std::optional<bool> DrillWindow::judge(const QString &typed) const
{
    return answers::isRightAnswer(typed, expectedAnswer(), lengthMark());
}

QString DrillWindow::lengthMark() const
{
    return state.lengthMark;
}

bool DrillWindow::marksOn() const
{
    return state.vowelLengthFlag == 1;
}

qint64 DrillWindow::rightAnswerColour() const
{
    return answerbox::Blue;
}

bool DrillWindow::answerBoxFocused(int)
{
    return false;
}

void DrillWindow::checkAnswer()
{
    QLineEdit *box = currentAnswerBox();
    if (ended_ || awaitingFeedback_ || showingAnswer_ || !box)
        return;
    const QString typed = box->text();
    const std::optional<bool> right = judge(typed);
    // Nothing to judge leaves the flags and counts untouched, so the same question can still be
    // answered.
    if (!right)
        return;
    // Set before judged() goes out, so that a call back made straight from a slot already finds
    // it.
    awaitingFeedback_ = true;
    // Nothing more is typed into a judged answer while its feedback is up.
    if (!box->isReadOnly()) {
        box->setReadOnly(true);
        judgedBox_ = box;
    }
    record::JudgedAnswer answer = question();
    count(answer, *right);
    answer.typed = typed;
    answer.correct = *right;
    answer.marks = marksOn();
    answer.language = state.uiLanguage;
    emit judged(answer, *right ? QString() : wrongAnswerNote(typed));
}

void DrillWindow::showAnswer()
{
    QLineEdit *box = currentAnswerBox();
    if (ended_ || awaitingFeedback_ || showingAnswer_ || !box)
        return;
    showingAnswer_ = true;
    record::JudgedAnswer answer = question();
    count(answer, false);
    // The typed text is taken before the expected form overwrites it in the box.
    answer.typed = box->text();
    answer.shown = true;
    answer.marks = marksOn();
    answer.language = state.uiLanguage;
    emit judged(answer, QString());
    answerbox::setTextColour(box, answerbox::Red);
    box->setText(answers::shown(expectedAnswer(), state.showsMacrons()));
    // Nothing can be typed meanwhile.
    const bool wasReadOnly = box->isReadOnly();
    box->setReadOnly(true);
    if (parking_)
        parking_->setFocus(Qt::OtherFocusReason);

    // The window can be deleted while wait() runs, and then no member may be touched; the guard
    // therefore lives on the stack.
    QPointer<DrillWindow> self(this);
    ctx.pause.wait(state.delayFactor);
    if (!self)
        return;

    answerbox::setTextColour(box, answerbox::Black);
    box->setReadOnly(wasReadOnly);
    box->clear();
    showingAnswer_ = false;
    askAgain();
}

void DrillWindow::count(const record::JudgedAnswer &answer, bool right)
{
    // Only the first answer to a question counts: exchange() returns the old flag and sets it.
    // Wrong, then right on the same question gives asked 1 and right 0; right at once gives 1 and
    // 1.
    if (std::exchange(questionMet_, true))
        return;
    ++firstTries_.asked;
    if (right)
        ++firstTries_.right;
    // The first question sets the word; a single different lemma later clears oneWord_ for good.
    if (firstTries_.asked == 1)
        word_ = answer.lemma;
    else if (answer.lemma != word_)
        oneWord_ = false;
}

QString DrillWindow::drilled() const
{
    if (firstTries_.asked > 0 && oneWord_ && !word_.isEmpty())
        return answers::shown(word_, state.showsMacrons());
    return layout::plainText(drillTitle());
}

void DrillWindow::releaseJudgedBox()
{
    awaitingFeedback_ = false;
    // judgedBox_ is null when the box was already read-only before it was judged, and such a box
    // stays read-only.
    if (judgedBox_)
        judgedBox_->setReadOnly(false);
    judgedBox_ = nullptr;
}

void DrillWindow::afterRightAnswer()
{
    if (ended_ || !awaitingFeedback_)
        return;
    releaseJudgedBox();
    if (QLineEdit *box = currentAnswerBox())
        answerbox::setTextColour(box, rightAnswerColour()); // the right form stays in its box
    // Cleared only here: after a wrong or shown answer the same question is asked again and must
    // not count twice.
    questionMet_ = false;
    nextQuestion();
}

void DrillWindow::afterWrongAnswer()
{
    if (ended_ || !awaitingFeedback_)
        return;
    releaseJudgedBox();
    if (QLineEdit *box = currentAnswerBox())
        box->clear();
    askAgain();
}

void DrillWindow::quit()
{
    if (ended_)
        return;
    // Set before finish(), so a slot of finished() already sees ranToItsEnd() as false.
    quit_ = true;
    quitting();
    pointer::setArrow();
    finish();
}

void DrillWindow::abandon()
{
    if (ended_)
        return;
    ended_ = true;
    hide();
    deleteLater();
}

// The window hides first; the navigator then brings the chooser of the
// route to the front.
void DrillWindow::finish()
{
    if (ended_)
        return;
    // Set before the signal, so a slot that calls quit(), abandon() or finish() again returns at
    // once.
    ended_ = true;
    hide();
    emit finished();
    deleteLater();
}

void DrillWindow::showEvent(QShowEvent *event)
{
    DialogWindow::showEvent(event);
    pointer::setArrow(); // the chooser set the busy pointer
    windowShown();
}

void DrillWindow::windowShown()
{
    if (showingAnswer_)
        return;
    if (QLineEdit *box = currentAnswerBox())
        box->setFocus(Qt::OtherFocusReason);
}

bool DrillWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Counts down from the last box and ends at -1 when the watched object is none of them.
    int box = int(boxes_.size()) - 1;
    while (box >= 0 && boxes_.at(box) != watched)
        --box;
    if (box < 0)
        return DialogWindow::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn)
        return answerBoxFocused(box);
    if (event->type() == QEvent::KeyPress && answerbox::asksForAnswer(static_cast<QKeyEvent *>(event))) {
        showAnswer();
        return true; // the key itself is never typed
    }
    return DialogWindow::eventFilter(watched, event);
}
