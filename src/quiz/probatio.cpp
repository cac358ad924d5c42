#include "quiz/probatio.h"

#include "base/exercise_table.h"
#include "quiz/probatio_design.h"

#include "base/pause.h"
#include "quiz/quiz_item.h"
#include "quiz/quiz_texts.h"
#include "base/answer_comparison.h"
#include "base/pointer.h"
#include "base/program_state.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QPushButton>
#include <QRadioButton>

namespace {
constexpr qint64 Green = 0x0000FF00;
constexpr qint64 LightGrey = 0x00C0C0C0;
constexpr qint64 Yellow = 0x0000FFFF;
} // namespace

Probatio::Probatio(AppContext &context)
    : DialogWindow(context, probatioDesign(), Leave::ByCommand),
      item_(control<DesignedLabel>(QStringLiteral("QuizItem"))),
      baseForm_(control<DesignedLabel>(QStringLiteral("QuizBaseForm"))),
      identify_(control<DesignedLabel>(QStringLiteral("IdentifyLabel"))),
      panel_(control<DesignedLabel>(QStringLiteral("QuizYourAnswer"))),
      answerLabel_(control<DesignedLabel>(QStringLiteral("YourAnswerLabel"))),
      helpLabel_(control<DesignedLabel>(QStringLiteral("HelpLabel"))),
      question_(control<DesignedLabel>(QStringLiteral("QuizQuestion"))),
      conjList_(control<QComboBox>(QStringLiteral("QuizConjList"))),
      tenseList_(control<QComboBox>(QStringLiteral("QuizTenseList"))),
      first_(control<QRadioButton>(QStringLiteral("QuizFirst"))),
      second_(control<QRadioButton>(QStringLiteral("QuizSecond"))),
      third_(control<QRadioButton>(QStringLiteral("QuizThird"))),
      sing_(control<QRadioButton>(QStringLiteral("QuizSing"))),
      plural_(control<QRadioButton>(QStringLiteral("QuizPlural"))),
      ok_(control<QPushButton>(QStringLiteral("QuizOK"))),
      cancel_(control<QPushButton>(QStringLiteral("QuizCancel")))
{
    setHelpTopic(exercises::find(record::Quiz)->helpTopic);
    // An invisible helper of the design; nothing is ever shown in it.
    control<DesignedLabel>(QStringLiteral("QuizCorrect"))->hide();

    // Every change of a selection, by the user or by code, recomposes the panel.
    connect(conjList_, &QComboBox::currentIndexChanged, this, [this] { quizComposeAnswer(); });
    connect(tenseList_, &QComboBox::currentIndexChanged, this, [this] { quizComposeAnswer(); });
    for (QRadioButton *option : {first_, second_, third_, sing_, plural_})
        connect(option, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                quizComposeAnswer();
        });
    connect(ok_, &QPushButton::clicked, this, ctx.pause.unlessPaused([this] { quizCheckAnswer(); }));
    connect(cancel_, &QPushButton::clicked, this, ctx.pause.unlessPaused([this] { quizLeave(); }));
    connect(question_, &DesignedLabel::clicked, this, ctx.pause.unlessPaused([this] { quizShowSolution(); }));

    quizCreate();
}

// Once per run, when the quiz is first opened (the base class has centred it).
void Probatio::quizCreate()
{
    quizNewItem(state, ctx.random);
    showItem();
    quizAnalyseItem(state.quiz);
    first_->setChecked(true);
    sing_->setChecked(true);
    state.quiz.quizSavedConjIndex = 0;
    state.quiz.quizSavedTenseIndex = 0;
}

void Probatio::showItem()
{
    const QString form = answers::shown(quizItemForm(state), state.showsMacrons());
    const QString infinitive = answers::shown(quizItemInfinitive(state), state.showsMacrons());
    item_->setText(form);
    item_->setAccessibleName(form);
    baseForm_->setText(infinitive);
    baseForm_->setAccessibleName(infinitive);
}

void Probatio::showEvent(QShowEvent *event)
{
    DialogWindow::showEvent(event);
    showItem(); // the same item, in the notation the options ask for now
    quizRebuildTexts();
}

bool Probatio::event(QEvent *event)
{
    // The default pointer whenever the quiz has the focus, except while it
    // shows the solution (which sets its own).
    if (event->type() == QEvent::WindowActivate && isVisible() && !ctx.pause.isRunning())
        pointer::setArrow();
    return DialogWindow::event(event);
}

// A feedback window standing above the quiz has gone: the quiz is drawn again.
void Probatio::feedbackDismissed()
{
    if (!feedbackPending_)
        return;
    feedbackPending_ = false;
    if (isVisible())
        quizRebuildTexts();
}

// Each time the window is drawn: the texts of the interface language, the
// lists filled afresh and given back the positions saved at the last check.
void Probatio::quizRebuildTexts()
{
    pointer::setArrow(); // ends the busy pointer of the main window's opener

    conjList_->clear();
    tenseList_->clear();

    const quiz::WindowTexts texts = quiz::windowTexts(state.language());
    setWindowTitle(texts.windowTitle);
    setCaption(answerLabel_, texts.yourAnswer);
    setCaption(helpLabel_, texts.helpLabel);
    setCaption(identify_, texts.identifyLabel);
    setCaption(ok_, texts.ok);
    setCaption(cancel_, texts.cancel);
    setCaption(first_, texts.first);
    setCaption(second_, texts.second);
    setCaption(third_, texts.third);
    setCaption(sing_, texts.singular);
    setCaption(plural_, texts.plural);
    conjList_->setAccessibleName(texts.conjListName);
    tenseList_->setAccessibleName(texts.tenseListName);
    question_->setAccessibleName(texts.questionName);

    conjList_->addItems(quiz::conjugationEntries(state.language()));
    tenseList_->addItems(quiz::tenseEntries(state.language()));

    conjList_->setCurrentIndex(state.quiz.quizSavedConjIndex);
    tenseList_->setCurrentIndex(state.quiz.quizSavedTenseIndex);
    quizComposeAnswer(); // also when the restored positions equal the first entries
}

QuizSelection Probatio::selection() const
{
    QuizSelection s;
    s.person = first_->isChecked() ? 1 : second_->isChecked() ? 2
                                     : third_->isChecked()    ? 3
                                                              : 0;
    s.number = sing_->isChecked() ? 1 : plural_->isChecked() ? 2
                                                             : 0;
    s.conjPosition = conjList_->currentIndex();
    s.tensePosition = tenseList_->currentIndex();
    return s;
}

void Probatio::quizComposeAnswer()
{
    const QString text = ::quizComposeAnswer(state.language(), selection(),
                                             tenseList_->currentText(), conjList_->currentText());
    state.quiz.quizAnswerText = text;
    panel_->setText(text);
    panel_->setAccessibleName(text);
}

void Probatio::quizCheckAnswer()
{
    // The feedback of the last check has not run yet (a second click queued
    // behind the first): it would judge the next item with the old selections.
    if (feedbackPending_)
        return;
    state.quiz.quizSavedConjIndex = static_cast<qint16>(conjList_->currentIndex());
    state.quiz.quizSavedTenseIndex = static_cast<qint16>(tenseList_->currentIndex());
    quizAnalyseItem(state.quiz);

    record::JudgedAnswer answer = judgedAnswer(correctText());
    answer.correct = quizJudge(state.quiz, selection()) == QuizVerdict::Right;
    feedbackPending_ = true;
    emit judged(answer, answer.correct ? QString() : wrongParts());
    if (answer.correct) {
        quizNewItem(state, ctx.random);
        showItem();
    }
    // After a wrong answer the same item stays, and so do the selections.
}

// The entries of one of the window's lists, as it has them filled.
static QStringList itemTexts(const QComboBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

// The identification of the current item in the interface language.
QString Probatio::correctText() const
{
    return quizCorrectText(state.language(), state.quiz, itemTexts(tenseList_), itemTexts(conjList_));
}

// What of the pupil's identification is wrong, for the Wrong window's line.
QString Probatio::wrongParts() const
{
    return quizWrongParts(state.language(), state.quiz, selection(), itemTexts(tenseList_), itemTexts(conjList_));
}

// The current item with the pupil's identification, not yet marked right or shown.
record::JudgedAnswer Probatio::judgedAnswer(const QString &expected) const
{
    record::JudgedAnswer answer;
    answer.exercise = record::Quiz;
    answer.lemma = baseForm_->text();
    answer.item = record::itemKey(state.quiz.quizConjugation, state.quiz.quizVerbEntry);
    const int c = state.quiz.quizConjugation;
    if (c >= 1 && c <= VerbParadigm::Conjugations && !state.verbs.currentVerb[c].listKey.isEmpty())
        answer.item = state.verbs.currentVerb[c].listKey; // a word of the teacher's list
    answer.form = state.quiz.quizFormNumber;
    answer.expected = expected;
    answer.typed = state.quiz.quizAnswerText;
    answer.marks = state.vowelLengthFlag == 1;
    answer.language = state.uiLanguage;
    return answer;
}

void Probatio::afterRightAnswer()
{
    feedbackPending_ = false;
    conjList_->setCurrentIndex(0);
    tenseList_->setCurrentIndex(0);
    state.quiz.quizSavedConjIndex = 0;
    state.quiz.quizSavedTenseIndex = 0;
    first_->setChecked(true);
    sing_->setChecked(true);
}

void Probatio::quizShowSolution()
{
    // While a check's feedback is still to come its item may change under
    // the solution; the question mark waits for it like OK does.
    if (feedbackPending_)
        return;
    quizAnalyseItem(state.quiz);
    setPanelColour(Green);

    const QString correct = correctText();
    record::JudgedAnswer answer = judgedAnswer(correct);
    answer.shown = true;
    emit judged(answer, QString());

    pointer::setBusy();
    const QString own = panel_->text();
    const quiz::WindowTexts texts = quiz::windowTexts(state.language());
    setAnswerLabel(texts.correctAnswer, Green);
    answerLabel_->repaint();
    panel_->setText(correct);
    panel_->setAccessibleName(correct);

    // Nothing reacts to input meanwhile; showing the solution is no answer.
    ctx.pause.wait(quizSolutionPauseSteps(state.delayFactor));

    setPanelColour(LightGrey);
    panel_->setText(own);
    panel_->setAccessibleName(own);
    setAnswerLabel(texts.yourAnswer, Yellow);
    pointer::setArrow();
}

void Probatio::quizLeave()
{
    hide();
    if (state.vowelLengthFlag == 0)
        state.lengthMark.clear();
    emit cancelled();
}

void Probatio::setCaption(QWidget *control, const QString &caption)
{
    if (auto *label = qobject_cast<DesignedLabel *>(control))
        label->setCaption(caption);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setText(caption);
    control->setAccessibleName(layout::plainText(caption));
}

void Probatio::setPanelColour(qint64 bbggrr)
{
    QPalette p = panel_->palette();
    p.setColor(QPalette::Window, layout::colour(bbggrr));
    panel_->setPalette(p);
}

void Probatio::setAnswerLabel(const QString &caption, qint64 bbggrr)
{
    QPalette p = answerLabel_->palette();
    p.setColor(QPalette::WindowText, layout::colour(bbggrr));
    answerLabel_->setPalette(p);
    setCaption(answerLabel_, caption);
}
