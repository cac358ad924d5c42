#include "record/review_drill.h"
#include "wordlist/word_list.h"
#include "wordlist/word_list_texts.h"
#include "record/review_drill_design.h"

#include "base/pause.h"
#include "feedback/score.h"
#include "record/progress_record.h"
#include "record/progress_texts.h"
#include "base/answer_box.h"
#include "base/answer_comparison.h"
#include "base/pointer.h"
#include "base/program_state.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

ReviewDrill::ReviewDrill(AppContext &context, record::ProgressRecord &progress, const QDate &today)
    : DialogWindow(context, reviewDrillDesign(), Leave::ByCommand),
      record_(progress),
      box_(control<QLineEdit>(QStringLiteral("ReviewText"))),
      score_(control<QLabel>(QStringLiteral("RScore")))
{
    setHelpTopic(17);
    // The review is an exercise of its own; its forms are composed with the
    // length mark the options give now, as an exercise opened from the main
    // window would be.
    state.ExerciseKind = record::Review;
    mark_ = state.VowelLengthFlag == 1 ? QStringLiteral(":") : QString();
    state.LengthMark = mark_;

    box_->setAcceptDrops(false);
    box_->installEventFilter(this);
    control<DesignedLabel>(QStringLiteral("ReviewQuestion"))
        ->setAccessibleName(answerbox::questionMarkName(state.UiLanguage));

    auto *ok = control<QPushButton>(QStringLiteral("ReviewOK"));
    connect(ok, &QPushButton::clicked, this, ctx.pause.unlessPaused([this] { check(); }));
    connect(control<QPushButton>(QStringLiteral("ReviewQuit")), &QPushButton::clicked, this,
            ctx.pause.unlessPaused([this] { quit(); }));
    connect(control<DesignedLabel>(QStringLiteral("ReviewQuestion")), &DesignedLabel::clicked, this,
            ctx.pause.unlessPaused([this] { showAnswer(); }));
    ok->setDefault(true);

    score_->setText(score::text(state.ScorePercent));
    applyTexts();
    using State = record::ProgressRecord::State;
    if (record_.state() == State::Open) {
        due_ = record_.dueForms(today);
    } else if (record_.state() == State::Opening) {
        // The record opens a moment after the program starts (longer on a
        // network share, or while another copy holds the file): its forms
        // are asked as soon as it is open.
        connect(&record_, &record::ProgressRecord::opened, this, [this, today](bool kept) {
            if (ended_ || position_ > 0 || !due_.isEmpty())
                return;
            if (kept)
                due_ = record_.dueForms(today);
            if (asking())
                showQuestion();
            ask();
        });
    }
    ask();
}

void ReviewDrill::applyTexts()
{
    const progresstexts::ReviewTexts texts = progresstexts::reviewTexts(state.UiLanguage);
    setWindowTitle(texts.title);
    control<DesignedLabel>(QStringLiteral("ReviewTitle"))->setCaption(texts.title);
    control<DesignedLabel>(QStringLiteral("HelpLabel"))->setCaption(texts.helpLabel);
    const auto button = [this](const char *name, const QString &caption) {
        QPushButton *b = control<QPushButton>(QString::fromLatin1(name));
        b->setText(caption);
        b->setAccessibleName(layout::plainText(caption));
    };
    button("ReviewOK", texts.ok);
    button("ReviewQuit", asking() || due_.isEmpty() ? texts.quit : texts.back);
    box_->setAccessibleName(texts.answerBox);
}

// The form at the current position; a form the lexicons no longer have is
// passed over. After the last one, or with nothing due, the message and the
// way back.
void ReviewDrill::ask()
{
    const progresstexts::ReviewTexts texts = progresstexts::reviewTexts(state.UiLanguage);
    while (asking()) {
        const record::ReviewForm &form = due_.at(position_);
        const auto [first, second] = record::itemNumbers(form.item);
        const bool listed = wordlist::isRecordKey(form.item);
        asked_ = listed ? reviewforms::askedListForm(form.origin, form.item, state.WordList, form.form,
                                                     state.UiLanguage, mark_)
                        : reviewforms::askedForm(form.origin, first, second, form.form, state.UiLanguage, mark_);
        if (asked_.known)
            break;
        // A word that left the teacher's list is passed over, and said so at the end.
        skippedListForms_ += listed;
        due_.removeAt(position_);
    }
    if (!asking()) {
        asked_ = {};
        const bool none = position_ == 0;
        const record::ProgressRecord::State recordState = record_.state();
        QString message = recordState == record::ProgressRecord::State::Opening
                              ? progresstexts::progressTexts(state.UiLanguage).opening
                          : recordState != record::ProgressRecord::State::Open ? texts.noRecord
                          : none                                               ? texts.nothingDue
                                                                               : texts.allDone;
        if (skippedListForms_ > 0)
            message += u'\n' + wordlisttexts::passedOver(state.UiLanguage, skippedListForms_);
        showMessage(message);
        return;
    }
    const bool macrons = state.showsMacrons();
    control<DesignedLabel>(QStringLiteral("ReviewCounter"))
        ->setCaption(texts.counter.arg(position_ + 1).arg(due_.size()));
    control<DesignedLabel>(QStringLiteral("ReviewLemma"))->setCaption(answers::shown(asked_.lemmaLine, macrons));
    control<DesignedLabel>(QStringLiteral("ReviewFormName"))->setCaption(asked_.formName);
    box_->setToolTip(QString());
    box_->clear();
    focusBox();
}

void ReviewDrill::showMessage(const QString &message)
{
    const progresstexts::ReviewTexts texts = progresstexts::reviewTexts(state.UiLanguage);
    for (const char *name : {"ReviewCounter", "ReviewLemma"})
        control<DesignedLabel>(QString::fromLatin1(name))->setCaption(QString());
    control<DesignedLabel>(QStringLiteral("ReviewLemma"))->hide();
    control<DesignedLabel>(QStringLiteral("ReviewFormName"))->setCaption(message);
    control<DesignedLabel>(QStringLiteral("ReviewFormName"))->setAccessibleName(message);
    for (QWidget *w : {static_cast<QWidget *>(box_), static_cast<QWidget *>(control<QPushButton>(QStringLiteral("ReviewOK"))),
                       static_cast<QWidget *>(control<DesignedLabel>(QStringLiteral("ReviewQuestion")))})
        w->hide();
    for (const char *name : {"Line1", "Line2"})
        control<QWidget>(QString::fromLatin1(name))->hide();
    auto *back = control<QPushButton>(QStringLiteral("ReviewQuit"));
    back->setText(texts.back);
    back->setAccessibleName(layout::plainText(texts.back));
    back->setDefault(true);
    back->setFocus(Qt::OtherFocusReason);
}

// The controls of a question again, after a message had taken their place.
void ReviewDrill::showQuestion()
{
    const progresstexts::ReviewTexts texts = progresstexts::reviewTexts(state.UiLanguage);
    for (QWidget *w : {static_cast<QWidget *>(box_), static_cast<QWidget *>(control<QPushButton>(QStringLiteral("ReviewOK"))),
                       static_cast<QWidget *>(control<DesignedLabel>(QStringLiteral("ReviewQuestion"))),
                       static_cast<QWidget *>(control<DesignedLabel>(QStringLiteral("ReviewLemma")))})
        w->show();
    for (const char *name : {"Line1", "Line2"})
        control<QWidget>(QString::fromLatin1(name))->show();
    control<DesignedLabel>(QStringLiteral("ReviewFormName"))->setAccessibleName(QString());
    auto *quitButton = control<QPushButton>(QStringLiteral("ReviewQuit"));
    quitButton->setText(texts.quit);
    quitButton->setAccessibleName(layout::plainText(texts.quit));
    control<QPushButton>(QStringLiteral("ReviewOK"))->setDefault(true);
}

void ReviewDrill::showEvent(QShowEvent *event)
{
    DialogWindow::showEvent(event);
    pointer::setArrow();
    if (asking() && !showingAnswer_)
        box_->setFocus(Qt::OtherFocusReason);
    else if (!asking())
        control<QPushButton>(QStringLiteral("ReviewQuit"))->setFocus(Qt::OtherFocusReason);
}

bool ReviewDrill::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == box_ && event->type() == QEvent::KeyPress
        && answerbox::asksForAnswer(static_cast<QKeyEvent *>(event))) {
        showAnswer();
        return true;
    }
    return DialogWindow::eventFilter(watched, event);
}

void ReviewDrill::focusBox()
{
    if (ended_ || !asking())
        return;
    // A window that is not active would not pass the keyboard on to the box.
    activateWindow();
    box_->setFocus(Qt::OtherFocusReason);
}

record::JudgedAnswer ReviewDrill::judgedAnswer(const QString &typed, bool correct, bool shown) const
{
    const record::ReviewForm &form = due_.at(position_);
    record::JudgedAnswer answer;
    answer.exercise = record::Review;
    answer.origin = form.origin;
    // The lemma as the drills write it: the word in colon notation (with
    // today's mark), the pronoun group as its drill recorded it.
    answer.lemma = form.origin == record::Pronouns && !form.lemma.isEmpty() ? form.lemma : asked_.lemma;
    answer.item = form.item;
    answer.form = form.form;
    answer.expected = asked_.expected;
    answer.typed = typed;
    answer.correct = correct;
    answer.shown = shown;
    answer.marks = mark_ == QLatin1String(":");
    answer.language = state.UiLanguage;
    answer.at = QDateTime::currentDateTime();
    return answer;
}

void ReviewDrill::check()
{
    if (ended_ || awaitingFeedback_ || showingAnswer_ || !asking())
        return;
    const QString typed = box_->text();
    const bool right = answers::isRightAnswer(typed, asked_.expected, mark_);
    awaitingFeedback_ = true;
    emit judged(judgedAnswer(typed, right, false),
                right ? QString() : reviewforms::wrongAnswerNote(asked_, state.UiLanguage, mark_, typed));
}

void ReviewDrill::showAnswer()
{
    if (ended_ || awaitingFeedback_ || showingAnswer_ || !asking())
        return;
    showingAnswer_ = true;
    emit judged(judgedAnswer(QString(), false, true), QString());
    answerbox::setTextColour(box_, answerbox::Red);
    box_->setText(answers::shown(asked_.expected, state.showsMacrons()));
    box_->setReadOnly(true); // nothing can be typed meanwhile

    QPointer<ReviewDrill> self(this);
    ctx.pause.wait(state.DelayFactor);
    if (!self)
        return;

    answerbox::setTextColour(box_, answerbox::Black);
    box_->setReadOnly(false);
    box_->clear();
    showingAnswer_ = false;
    focusBox();
}

void ReviewDrill::AfterRightAnswer()
{
    if (ended_)
        return;
    awaitingFeedback_ = false;
    ++position_;
    ask();
}

void ReviewDrill::AfterWrongAnswer()
{
    if (ended_)
        return;
    awaitingFeedback_ = false;
    box_->clear();
    focusBox();
}

void ReviewDrill::quit()
{
    if (ended_)
        return;
    ended_ = true;
    pointer::setArrow();
    hide();
    emit closed();
}
