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
#include "base/exercise_table.h"
#include "base/pointer.h"
#include "base/program_state.h"

#include <QBoxLayout>
#include <QDateTime>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

ReviewDrill::ReviewDrill(AppContext &context, record::ProgressRecord &progress, const QDate &today,
                         const record::Practice &practice)
    : DrillWindow(context, reviewDrillDesign(), exercises::find(record::Review)->helpTopic,
                  {.ok = "ReviewOK", .quit = "ReviewQuit", .question = "ReviewQuestion", .score = "RScore"}),
      record_(progress),
      practice_(practice),
      box_(control<QLineEdit>(QStringLiteral("ReviewText"))),
      titleFont_(control<DesignedLabel>(QStringLiteral("ReviewTitle"))->font())
{
    // The review's forms are composed with the length mark the options give
    // now, as an exercise opened from the main window would be.
    mark_ = state.vowelLengthFlag == 1 ? QStringLiteral(":") : QString();
    state.lengthMark = mark_;

    box_->setAcceptDrops(false);
    setAnswerBoxes({box_});
    layOut();
    control<DesignedLabel>(QStringLiteral("ReviewQuestion"))
        ->setAccessibleName(answerbox::questionMarkName(state.language()));

    scoreLabel()->setText(score::text(state.scorePercent));
    applyTexts();
    using State = record::ProgressRecord::State;
    if (record_.state() == State::Open) {
        readDue(today);
    } else if (record_.state() == State::Opening) {
        // The record opens a moment after the program starts (longer on a
        // network share, or while another copy holds the file): its forms
        // are asked as soon as it is open.
        connect(&record_, &record::ProgressRecord::opened, this, [this, today](bool kept) {
            if (ended() || position_ > 0 || !due_.isEmpty())
                return;
            if (kept)
                readDue(today);
            if (asking())
                showQuestion();
            ask();
        });
    }
    ask();
}

// The window is laid out by Qt around its controls, which keep their
// designed look and size; the answer box's shadow follows the box.
void ReviewDrill::layOut()
{
    using layout::keepDesignedSize;
    const auto label = [this](const char *name) { return control<DesignedLabel>(QString::fromLatin1(name)); };
    const auto button = [this](const char *name) { return control<QPushButton>(QString::fromLatin1(name)); };
    for (const char *name : {"Line1", "Line2"}) {
        QWidget *line = control<QWidget>(QString::fromLatin1(name));
        shadow_.append({line, line->pos() - box_->pos()});
    }
    auto *top = new QHBoxLayout;
    top->addWidget(keepDesignedSize(label("HelpLabel")));
    top->addWidget(keepDesignedSize(label("ReviewCounter")), 1);
    top->addWidget(keepDesignedSize(label("RScore")));
    auto *answer = new QHBoxLayout;
    answer->addStretch();
    answer->addWidget(keepDesignedSize(box_));
    answer->addStretch();
    DesignedLabel *question = label("ReviewQuestion");
    question->setFixedSize(question->size());
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(question);
    bottom->addStretch();
    bottom->addWidget(keepDesignedSize(button("ReviewOK")));
    bottom->addSpacing(16);
    bottom->addWidget(keepDesignedSize(button("ReviewQuit")));
    DesignedLabel *formName = label("ReviewFormName");
    formName->setMinimumHeight(formName->height());
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(9, 9, 9, 9);
    column->addLayout(top);
    column->addWidget(keepDesignedSize(label("ReviewTitle")));
    column->addWidget(keepDesignedSize(label("ReviewLemma")));
    column->addWidget(formName, 1);
    column->addLayout(answer);
    column->addSpacing(12); // the box's shadow
    column->addLayout(bottom);
}

bool ReviewDrill::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == box_ && event->type() == QEvent::Move)
        for (const auto &[line, offset] : std::as_const(shadow_))
            line->move(box_->pos() + offset);
    return DrillWindow::eventFilter(watched, event);
}

namespace {

// The forms read before the window is shown; the rest follow a moment later.
constexpr int FirstForms = 20;

QString keyOf(const record::ReviewForm &form)
{
    return form.origin + QLatin1Char('/') + form.item + QLatin1Char('/') + QString::number(form.form);
}

} // namespace

// The first due forms from the head of the boxes' index at once, so that
// the first is asked without waiting; the others on the record's thread.
void ReviewDrill::readDue(const QDate &today)
{
    if (!practice_.everyDueForm()) {
        // One area's forms, or one form: few enough to read at once.
        due_ = record_.practiceForms(practice_, today);
        return;
    }
    due_ = record_.dueForms(today, FirstForms);
    if (due_.size() < FirstForms)
        return;
    complete_ = false;
    dueCount_ = record_.dueCount(today);
    for (const record::ReviewForm &form : std::as_const(due_))
        first_.insert(keyOf(form));
    // Connected before asking: the record's thread may answer at once.
    connect(&record_, &record::ProgressRecord::dueFormsRead, this,
            [this](quint64 read, const QList<record::ReviewForm> &all) {
                if (read == dueRequest_ && !complete_)
                    addTheRest(all);
            });
    dueRequest_ = record_.requestDueForms(today);
}

// The whole list after the forms read first (which an answer may have moved
// meanwhile), in the boxes' order.
void ReviewDrill::addTheRest(const QList<record::ReviewForm> &all)
{
    complete_ = true;
    const bool wasDone = !asking();
    for (const record::ReviewForm &form : all) {
        if (!first_.contains(keyOf(form)))
            due_.append(form);
    }
    if (ended())
        return;
    if (wasDone && asking()) {
        showQuestion();
        ask();
    } else if (asking()) {
        control<DesignedLabel>(QStringLiteral("ReviewCounter"))
            ->setCaption(progresstexts::reviewTexts(state.language()).counter.arg(position_ + 1).arg(due_.size()));
    }
}

void ReviewDrill::applyTexts()
{
    const progresstexts::ReviewTexts texts = progresstexts::reviewTexts(state.language());
    const QString practised = progresstexts::practiceName(practice_, state.language(), state.showsMacrons());
    const QString title = practised.isEmpty() ? texts.title : texts.title + QStringLiteral(": ") + practised;
    setWindowTitle(title);
    auto *titleLabel = control<DesignedLabel>(QStringLiteral("ReviewTitle"));
    // An area's long name is drawn smaller to fit the title's line.
    titleLabel->setFont(layout::fittingFont(titleFont_, title, titleLabel->contentsRect().width() - 4));
    titleLabel->setCaption(title);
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
    const progresstexts::ReviewTexts texts = progresstexts::reviewTexts(state.language());
    while (asking()) {
        const record::ReviewForm &form = due_.at(position_);
        const auto [first, second] = record::itemNumbers(form.item);
        const bool listed = wordlist::isRecordKey(form.item);
        asked_ = listed ? reviewforms::askedListForm(form.origin, form.item, state.wordList, form.form,
                                                     state.language(), mark_)
                        : reviewforms::askedForm(form.origin, first, second, form.form, state.language(), mark_);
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
                              ? progresstexts::progressTexts(state.language()).opening
                          : recordState != record::ProgressRecord::State::Open ? texts.noRecord
                          : !practice_.everyDueForm()
                              ? texts.practiceDone.arg(progresstexts::practiceName(practice_, state.language(),
                                                                                   state.showsMacrons()))
                          : none ? texts.nothingDue
                                 : texts.allDone;
        if (skippedListForms_ > 0)
            message += u'\n' + wordlisttexts::passedOver(state.language(), skippedListForms_);
        showMessage(message);
        return;
    }
    const bool macrons = state.showsMacrons();
    control<DesignedLabel>(QStringLiteral("ReviewCounter"))
        ->setCaption(texts.counter.arg(position_ + 1).arg(complete_ ? due_.size() : std::max<qint64>(due_.size(), dueCount_)));
    control<DesignedLabel>(QStringLiteral("ReviewLemma"))->setCaption(answers::shown(asked_.lemmaLine, macrons));
    control<DesignedLabel>(QStringLiteral("ReviewFormName"))->setCaption(asked_.formName);
    box_->setToolTip(QString());
    box_->clear();
    focusBox();
}

void ReviewDrill::showMessage(const QString &message)
{
    const progresstexts::ReviewTexts texts = progresstexts::reviewTexts(state.language());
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
    const progresstexts::ReviewTexts texts = progresstexts::reviewTexts(state.language());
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

void ReviewDrill::windowShown()
{
    if (asking() && !showingAnswer())
        box_->setFocus(Qt::OtherFocusReason);
    else if (!asking())
        control<QPushButton>(QStringLiteral("ReviewQuit"))->setFocus(Qt::OtherFocusReason);
}

void ReviewDrill::focusBox()
{
    if (ended() || !asking())
        return;
    // A window that is not active would not pass the keyboard on to the box.
    activateWindow();
    box_->setFocus(Qt::OtherFocusReason);
}

// The question being asked, as the record keeps it.
record::JudgedAnswer ReviewDrill::question() const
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
    answer.at = QDateTime::currentDateTime();
    return answer;
}

bool ReviewDrill::marksOn() const
{
    return mark_ == QLatin1String(":");
}

QString ReviewDrill::wrongAnswerNote(const QString &typed) const
{
    return reviewforms::wrongAnswerNote(asked_, state.language(), mark_, typed);
}

// The box is emptied for the next form, whose answer is typed in black.
qint64 ReviewDrill::rightAnswerColour() const
{
    return answerbox::Black;
}

void ReviewDrill::nextQuestion()
{
    ++position_;
    ask();
}
