#include "verbs/conjugation.h"
#include "verbs/conjugation_design.h"

#include "base/pause.h"
#include "base/answer_box.h"
#include "base/answer_comparison.h"
#include "base/exercise_table.h"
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
    : DrillWindow(context, conjugationDesign(), exercises::find(record::Conjugation)->helpTopic,
                  {.ok = "Ccontinue", .quit = "Cquit", .question = "ConjQuestion", .score = "CScore", .parking = "CDummy"}),
      baseForm_(control<DesignedLabel>(QStringLiteral("BaseForm"))),
      tenseName_(control<DesignedLabel>(QStringLiteral("TenseName"))),
      translation_(control<DesignedLabel>(QStringLiteral("Ctransl")))
{
    QList<QLineEdit *> boxes;
    for (int i = 0; i < VerbState::Persons; ++i)
        boxes << control<QLineEdit>(QStringLiteral("ConjText_%1").arg(i));
    setAnswerBoxes(boxes);
    answerbox::makeParkingBox(parkingBox(), verbs::parkingBoxName(state.language()));
    nameControls();
    // The person captions are captions, not places to type. They are read
    // out as they show, also in a language that keeps the designed ones.
    for (const char *name : {"FirstPerson", "SecondPerson", "ThirdPerson"}) {
        QLineEdit *caption = control<QLineEdit>(QString::fromLatin1(name));
        caption->setReadOnly(true);
        caption->setFocusPolicy(Qt::NoFocus);
        caption->setAccessibleName(caption->text());
    }
    for (QLineEdit *b : answerBoxes())
        b->setReadOnly(b != currentAnswerBox());
}

void Conjugation::start(const std::optional<QString> &previousBaseForm)
{
    if (previousBaseForm)
        baseForm_->setCaption(*previousBaseForm);
    bringToFront();
    buildParadigm(state, ctx.random, this);
    verbs::skipEmptyFirstQuestion(state);
    focusAnswerBox(0);
}

int Conjugation::askedBox() const
{
    return std::clamp(int(state.personIndex), 0, VerbState::Persons - 1);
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
    for (int i = 0; i < int(answerBoxes().size()); ++i)
        answerBox(i)->setAccessibleName(verbs::answerBoxDescription(i, state.language()));
    parkingBox()->setAccessibleName(verbs::parkingBoxName(state.language()));
    control<DesignedLabel>(QStringLiteral("ConjQuestion"))->setAccessibleName(answerbox::questionMarkName(state.language()));
}

void Conjugation::applyCaptions()
{
    nameControls();
    const auto button = [this](const char *name, const QString &caption) {
        QPushButton *b = control<QPushButton>(QString::fromLatin1(name));
        b->setText(caption);
        b->setAccessibleName(layout::plainText(caption));
    };
    const std::optional<verbs::DrillCaptions> captions = verbs::drillCaptions(state.language());
    if (!captions) {
        // A language without texts keeps what the window shows; its buttons
        // are read out by their designed captions.
        for (const char *name : {"Ccontinue", "Cquit"}) {
            QPushButton *b = control<QPushButton>(QString::fromLatin1(name));
            button(name, b->text());
        }
        return;
    }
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

void Conjugation::setUpQuestion()
{
    applyLabels(verbs::setUpQuestion(state, drill_));
}

bool Conjugation::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && !ended() && !showingAnswer())
        onDrillWindowActive();
    return DrillWindow::event(event);
}

void Conjugation::onDrillWindowActive()
{
    translation_->setCaption(QString());
    drill_.drillActive = 1;
    if (state.vowelLengthFlag == 0)
        state.lengthMark.clear();
    applyCaptions();
    pointer::setArrow();
    okButton()->setDefault(true);
    setUpQuestion();
    focusAnswerBox(state.personIndex);
}

void Conjugation::windowShown()
{
    drill_.drillActive = 1;
    DrillWindow::windowShown();
}

bool Conjugation::answerBoxFocused(int box)
{
    if (!ended() && !showingAnswer())
        onAnswerBoxFocus(box);
    return false;
}

// Harmless to repeat: Qt sends focus-in again whenever the window is merely
// activated again.
void Conjugation::onAnswerBoxFocus(int box)
{
    pointer::setArrow();
    if (const std::optional<QString> line = buildTranslation(state))
        translation_->setCaption(*line);
    // Only the box being asked can be typed in.
    if (box != state.personIndex)
        currentAnswerBox()->setFocus(Qt::OtherFocusReason);
    setUpQuestion();
}

void Conjugation::focusAnswerBox(int box)
{
    if (ended() || box < 0 || box >= int(answerBoxes().size()))
        return;
    QLineEdit *current = currentAnswerBox();
    for (QLineEdit *b : answerBoxes())
        b->setReadOnly(b != current);
    // A window that is not active would not pass the keyboard on to the box.
    if (!isActiveWindow())
        activateWindow();
    answerBox(box)->setFocus(Qt::OtherFocusReason);
    // Also when the box had the focus all along (after a wrong answer, or
    // before the window is active), so the question is set up afresh.
    onAnswerBoxFocus(box);
}

// The question being asked, as the record keeps it.
record::JudgedAnswer Conjugation::question() const
{
    const int conjugation = state.chosenConjugation;
    const bool known = conjugation >= 1 && conjugation <= VerbParadigm::Conjugations;
    record::JudgedAnswer answer;
    answer.exercise = record::Conjugation;
    answer.lemma = baseForm_->text();
    answer.item = record::itemKey(conjugation, known ? state.verbs.currentVerb[conjugation].entry : 0);
    // A word of the teacher's list by its principal parts and meaning.
    if (known && !state.verbs.currentVerb[conjugation].listKey.isEmpty())
        answer.item = state.verbs.currentVerb[conjugation].listKey;
    answer.form = state.formOffset + 1;
    answer.expected = drill_.expectedAnswer;
    return answer;
}

QString Conjugation::drillTitle() const
{
    return tenseName_->text();
}

QString Conjugation::wrongAnswerNote(const QString &typed) const
{
    return verbs::wrongAnswerNote(state, drill_, typed);
}

// The right form stays in its box, in blue (also in later tenses: only
// showing an answer turns a box black again).
void Conjugation::nextQuestion()
{
    const verbs::AfterRight step = verbs::advanceAfterRightAnswer(state, drill_);
    if (step.emptyBoxes)
        emptyBoxes();
    if (step.beep)
        QApplication::beep();
    switch (step.next) {
    case verbs::NextQuestion::TenseDrillDone:
    case verbs::NextQuestion::VerbDone:
        tenseDrillEnded_ = step.next == verbs::NextQuestion::TenseDrillDone;
        drill_.drillActive = 0;
        finish();
        return;
    case verbs::NextQuestion::NextConjugation:
    case verbs::NextQuestion::NextTense:
        focusAnswerBox(0);
        return;
    case verbs::NextQuestion::NextPerson:
        if (drill_.drillActive == 1)
            focusAnswerBox(state.personIndex);
        return;
    }
}

void Conjugation::askAgain()
{
    focusAnswerBox(state.personIndex);
}

void Conjugation::quitting()
{
    pointer::setBusy();
    tenseDrillEnded_ = verbs::quitDrill(state, drill_);
    emptyBoxes();
    translation_->setCaption(QString());
}

void Conjugation::emptyBoxes()
{
    for (QLineEdit *b : answerBoxes())
        b->clear();
}
