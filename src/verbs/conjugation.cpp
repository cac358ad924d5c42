#include "verbs/conjugation.h"
#include "verbs/conjugation_design.h"

#include "base/pause.h"
#include "base/answer_box.h"
#include "base/answer_comparison.h"
#include "base/pointer.h"
#include "base/program_state.h"
#include "verbs/translation.h"
#include "verbs/verb_window_texts.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

Conjugation::Conjugation(AppContext &context)
    : DialogWindow(context, conjugationDesign(), Leave::ByCommand),
      parking_(control<QLineEdit>(QStringLiteral("CDummy"))),
      score_(control<QLabel>(QStringLiteral("CScore"))),
      baseForm_(control<DesignedLabel>(QStringLiteral("BaseForm"))),
      tenseName_(control<DesignedLabel>(QStringLiteral("TenseName"))),
      translation_(control<DesignedLabel>(QStringLiteral("Ctransl"))),
      ok_(control<QPushButton>(QStringLiteral("Ccontinue")))
{
    setHelpTopic(5);

    for (int i = 0; i < int(boxes_.size()); ++i) {
        QLineEdit *box = control<QLineEdit>(QStringLiteral("ConjText_%1").arg(i));
        box->installEventFilter(this);
        boxes_[i] = box;
    }
    answerbox::makeParkingBox(parking_, verbs::parkingBoxName(state.UiLanguage));
    nameControls();
    // The person captions are captions, not places to type. They are read
    // out as they show, also in a language that keeps the designed ones.
    for (const char *name : {"FirstPerson", "SecondPerson", "ThirdPerson"}) {
        QLineEdit *caption = control<QLineEdit>(QString::fromLatin1(name));
        caption->setReadOnly(true);
        caption->setFocusPolicy(Qt::NoFocus);
        caption->setAccessibleName(caption->text());
    }

    connect(ok_, &QPushButton::clicked, this, ctx.pause.unlessPaused([this] { CheckAnswer(); }));
    connect(control<QPushButton>(QStringLiteral("Cquit")), &QPushButton::clicked, this,
            ctx.pause.unlessPaused([this] { QuitDrill(); }));
    connect(control<DesignedLabel>(QStringLiteral("ConjQuestion")), &DesignedLabel::clicked, this,
            ctx.pause.unlessPaused([this] { ShowAnswerHelp(); }));
    ok_->setDefault(true); // Enter in an answer box presses OK
    for (QLineEdit *b : boxes_)
        b->setReadOnly(b != currentBox());
}

void Conjugation::start(const std::optional<QString> &previousBaseForm)
{
    if (previousBaseForm)
        baseForm_->setCaption(*previousBaseForm);
    bringToFront();
    BuildParadigm(state, ctx.random, this);
    focusAnswerBox(0);
}

QLabel *Conjugation::scoreLabel()
{
    return score_;
}

QLineEdit *Conjugation::currentBox() const
{
    return boxes_.at(std::clamp(int(state.PersonIndex), 0, int(boxes_.size()) - 1));
}

void Conjugation::paradigmBuilt(const GrammarLabels &labels)
{
    applyLabels(labels);
}

void Conjugation::applyLabels(const GrammarLabels &labels)
{
    setWindowTitle(labels.windowTitle);
    tenseName_->setCaption(labels.tenseName);
    baseForm_->setCaption(answers::shown(labels.baseForm, state.showsMacrons()));
}

// What a screen reader says for the controls without a caption of their
// own, in every language.
void Conjugation::nameControls()
{
    for (int i = 0; i < int(boxes_.size()); ++i)
        boxes_[i]->setAccessibleName(verbs::answerBoxDescription(i, state.UiLanguage));
    parking_->setAccessibleName(verbs::parkingBoxName(state.UiLanguage));
    control<DesignedLabel>(QStringLiteral("ConjQuestion"))->setAccessibleName(answerbox::questionMarkName(state.UiLanguage));
}

void Conjugation::applyCaptions()
{
    nameControls();
    const std::optional<verbs::DrillCaptions> captions = verbs::drillCaptions(state.UiLanguage);
    if (!captions)
        return; // a language without texts keeps what the window shows
    const auto button = [this](const char *name, const QString &caption) {
        QPushButton *b = control<QPushButton>(QString::fromLatin1(name));
        b->setText(caption);
        b->setAccessibleName(layout::plainText(caption));
    };
    button("Ccontinue", captions->okButton);
    button("Cquit", captions->quitButton);
    const auto person = [this](const char *name, const QString &caption) {
        QLineEdit *e = control<QLineEdit>(QString::fromLatin1(name));
        e->setText(caption);
        e->setAccessibleName(caption);
    };
    person("FirstPerson", captions->firstPerson);
    person("SecondPerson", captions->secondPerson);
    person("ThirdPerson", captions->thirdPerson);
    const auto frame = [this](const char *name, const QString &caption) {
        QGroupBox *g = control<QGroupBox>(QString::fromLatin1(name));
        g->setTitle(caption);
        g->setAccessibleName(caption);
    };
    frame("Singular", captions->singular);
    frame("Plural", captions->plural);
    auto *help = control<DesignedLabel>(QStringLiteral("HelpLabel"));
    help->setCaption(captions->helpLabel);
    help->setAccessibleName(captions->helpLabel);
}

void Conjugation::SetUpQuestion()
{
    applyLabels(verbs::setUpQuestion(state, drill_));
}

bool Conjugation::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && !ended_ && !showingAnswer_)
        OnDrillWindowActive();
    return DialogWindow::event(event);
}

void Conjugation::OnDrillWindowActive()
{
    translation_->setCaption(QString());
    drill_.DrillActive = 1;
    if (state.VowelLengthFlag == 0)
        state.LengthMark.clear();
    applyCaptions();
    pointer::setArrow();
    ok_->setDefault(true);
    SetUpQuestion();
    focusAnswerBox(state.PersonIndex);
    drill_.DrillActive = 1;
}

// Every time the window is shown: the arrow again (the chooser set the busy
// pointer) and the box being asked has the focus.
void Conjugation::showEvent(QShowEvent *event)
{
    DialogWindow::showEvent(event);
    pointer::setArrow();
    drill_.DrillActive = 1;
    if (!showingAnswer_)
        currentBox()->setFocus(Qt::OtherFocusReason);
}

bool Conjugation::eventFilter(QObject *watched, QEvent *event)
{
    const auto it = std::find(boxes_.begin(), boxes_.end(), watched);
    if (it == boxes_.end())
        return DialogWindow::eventFilter(watched, event);
    const int box = int(it - boxes_.begin());

    if (event->type() == QEvent::FocusIn && !ended_ && !showingAnswer_) {
        OnAnswerBoxFocus(box);
        return false;
    }
    if (event->type() == QEvent::KeyPress && answerbox::asksForAnswer(static_cast<QKeyEvent *>(event))) {
        ShowAnswerHelp();
        return true; // the key itself is never typed
    }
    return DialogWindow::eventFilter(watched, event);
}

// Harmless to repeat: Qt sends focus-in again whenever the window is merely
// activated again.
void Conjugation::OnAnswerBoxFocus(int box)
{
    pointer::setArrow();
    if (const std::optional<QString> line = BuildTranslation(state))
        translation_->setCaption(*line);
    // Only the box being asked can be typed in.
    if (box != state.PersonIndex)
        currentBox()->setFocus(Qt::OtherFocusReason);
    SetUpQuestion();
}

void Conjugation::focusAnswerBox(int box)
{
    if (ended_ || box < 0 || box >= int(boxes_.size()))
        return;
    QLineEdit *current = currentBox();
    for (QLineEdit *b : boxes_)
        b->setReadOnly(b != current);
    // A window that is not active would not pass the keyboard on to the box.
    if (!isActiveWindow())
        activateWindow();
    boxes_[box]->setFocus(Qt::OtherFocusReason);
    // Also when the box had the focus all along (after a wrong answer, or
    // before the window is active), so the question is set up afresh.
    OnAnswerBoxFocus(box);
}

void Conjugation::CheckAnswer()
{
    if (ended_ || awaitingFeedback_ || showingAnswer_)
        return;
    QLineEdit *box = currentBox();
    const bool right = answers::isRightAnswer(box->text(), drill_.ExpectedAnswer, state.LengthMark);
    awaitingFeedback_ = true;
    box->setReadOnly(true); // nothing more is typed into a judged answer
    record::JudgedAnswer answer = judgedAnswer(box->text());
    answer.correct = right;
    emit judged(answer, right ? QString() : verbs::wrongAnswerNote(state, drill_, box->text()));
}

// The answer to the question being asked, not yet marked right or shown.
record::JudgedAnswer Conjugation::judgedAnswer(const QString &typed) const
{
    const int conjugation = state.ChosenConjugation;
    const bool known = conjugation >= 1 && conjugation <= VerbParadigm::Conjugations;
    record::JudgedAnswer answer;
    answer.exercise = record::Conjugation;
    answer.lemma = baseForm_->text();
    answer.item = record::itemKey(conjugation, known ? state.verbs.CurrentVerb[conjugation].Entry : 0);
    // A word of the teacher's list by its principal parts and meaning.
    if (known && !state.verbs.CurrentVerb[conjugation].ListKey.isEmpty())
        answer.item = state.verbs.CurrentVerb[conjugation].ListKey;
    answer.form = state.FormOffset + 1;
    answer.expected = drill_.ExpectedAnswer;
    answer.typed = typed;
    answer.marks = state.VowelLengthFlag == 1;
    answer.language = state.UiLanguage;
    return answer;
}

void Conjugation::ShowAnswerHelp()
{
    if (ended_ || awaitingFeedback_ || showingAnswer_)
        return;
    showingAnswer_ = true;
    QLineEdit *box = currentBox();
    record::JudgedAnswer answer = judgedAnswer(box->text());
    answer.shown = true;
    emit judged(answer, QString());
    answerbox::setTextColour(box, answerbox::Red);
    box->setText(answers::shown(drill_.ExpectedAnswer, state.showsMacrons()));
    parking_->setFocus(Qt::OtherFocusReason); // nothing can be typed meanwhile

    QPointer<Conjugation> self(this);
    ctx.pause.wait(state.DelayFactor);
    if (!self)
        return;

    answerbox::setTextColour(box, answerbox::Black);
    box->clear();
    showingAnswer_ = false;
    focusAnswerBox(state.PersonIndex);
}

void Conjugation::AfterWrongAnswer()
{
    if (ended_)
        return;
    awaitingFeedback_ = false;
    currentBox()->clear();
    focusAnswerBox(state.PersonIndex);
}

void Conjugation::AfterRightAnswer()
{
    if (ended_)
        return;
    awaitingFeedback_ = false;
    // The right form stays in its box, in blue (also in later tenses: only
    // showing an answer turns a box black again).
    answerbox::setTextColour(currentBox(), answerbox::Blue);
    const verbs::AfterRight step = verbs::advanceAfterRightAnswer(state, drill_);
    if (step.emptyBoxes)
        emptyBoxes();
    if (step.beep)
        QApplication::beep();
    switch (step.next) {
    case verbs::NextQuestion::TenseDrillDone:
        finish(true);
        return;
    case verbs::NextQuestion::VerbDone:
        finish(false);
        return;
    case verbs::NextQuestion::NextConjugation:
    case verbs::NextQuestion::NextTense:
        focusAnswerBox(0);
        return;
    case verbs::NextQuestion::NextPerson:
        if (drill_.DrillActive == 1)
            focusAnswerBox(state.PersonIndex);
        return;
    }
}

void Conjugation::QuitDrill()
{
    if (ended_)
        return;
    pointer::setBusy();
    const bool tenseDrill = verbs::quitDrill(state, drill_);
    emptyBoxes();
    translation_->setCaption(QString());
    finish(tenseDrill);
    pointer::setArrow();
}

void Conjugation::abandon()
{
    if (ended_)
        return;
    ended_ = true;
    drill_.DrillActive = 0;
    hide();
    deleteLater();
}

void Conjugation::emptyBoxes()
{
    for (QLineEdit *b : boxes_)
        b->clear();
}

// The navigator brings the chooser of the route to the front, then this
// window goes (deleted from the event loop, never inside its own handler).
void Conjugation::finish(bool toTenseMoodChooser)
{
    ended_ = true;
    drill_.DrillActive = 0;
    emit finished(toTenseMoodChooser);
    hide();
    deleteLater();
}
