#include "nouns/declination.h"
#include "nouns/declination_design.h"

#include "base/pause.h"
#include "feedback/score.h"
#include "nouns/declension_drill.h"
#include "nouns/declination_texts.h"
#include "base/answer_box.h"
#include "base/answer_comparison.h"
#include "base/pointer.h"
#include "base/program_state.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

Declination::Declination(AppContext &context)
    : DialogWindow(context, declinationDesign(), Leave::ByCommand),
      parking_(control<QLineEdit>(QStringLiteral("DDummy"))),
      score_(control<QLabel>(QStringLiteral("NScore")))
{
    setHelpTopic(2);

    for (int i = 0; i < int(boxes_.size()); ++i) {
        QLineEdit *box = control<QLineEdit>(QStringLiteral("DeclText_%1").arg(i));
        box->setAcceptDrops(false);
        box->installEventFilter(this);
        boxes_[i] = box;
    }
    answerbox::makeParkingBox(parking_, nouns::parkingBoxName(state.UiLanguage));

    auto *ok = control<QPushButton>(QStringLiteral("Continue"));
    connect(ok, &QPushButton::clicked, this, ctx.pause.unlessPaused([this] { CheckDeclAnswer(); }));
    connect(control<QPushButton>(QStringLiteral("DeclQuitButton")), &QPushButton::clicked, this,
            ctx.pause.unlessPaused([this] { quit(); }));
    connect(control<DesignedLabel>(QStringLiteral("DeclQuestion")), &DesignedLabel::clicked, this,
            ctx.pause.unlessPaused([this] { ShowDeclAnswer(); }));

    // Load.
    score_->setText(score::text(state.ScorePercent));
    applyCaptions();
    ok->setDefault(true); // Enter in an answer box presses OK
    nouns::loadDrill(state.nouns, state.UiLanguage, state.LengthMark, ctx.random, &state.WordList);
    const NounParadigms &tables = state.nouns.Paradigms;
    const int c = state.nouns.DeclensionClass;
    const bool known = c >= 1 && c <= nouns::ClassCount;
    control<DesignedLabel>(QStringLiteral("DeclName"))->setCaption(known ? tables.DeclensionTitle[c] : QString());
    control<DesignedLabel>(QStringLiteral("DTransGend"))
        ->setCaption(known ? answers::shown(tables.GlossLine[c], state.showsMacrons()) : QString());
    for (int i = 0; i < int(boxes_.size()); ++i)
        boxes_[i]->setReadOnly(i != state.nouns.CaseIndex);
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
    for (int i = 0; i < int(boxes_.size()); ++i)
        boxes_[i]->setAccessibleName(nouns::boxDescription(i, state.UiLanguage));
    parking_->setAccessibleName(nouns::parkingBoxName(state.UiLanguage));
    control<DesignedLabel>(QStringLiteral("DeclQuestion"))->setAccessibleName(answerbox::questionMarkName(state.UiLanguage));
}

QLabel *Declination::scoreLabel()
{
    return score_;
}

QLineEdit *Declination::currentBox() const
{
    return boxes_.at(qBound(0, int(state.nouns.CaseIndex), int(boxes_.size()) - 1));
}

// Every time the window is shown: the arrow again (the chooser set the busy
// pointer) and the box being asked has the focus.
void Declination::showEvent(QShowEvent *event)
{
    DialogWindow::showEvent(event);
    pointer::setArrow();
    if (!showingAnswer_)
        currentBox()->setFocus(Qt::OtherFocusReason);
}

bool Declination::eventFilter(QObject *watched, QEvent *event)
{
    const auto it = std::find(boxes_.begin(), boxes_.end(), watched);
    if (it == boxes_.end())
        return DialogWindow::eventFilter(watched, event);
    const int box = int(it - boxes_.begin());

    if (event->type() == QEvent::FocusIn) {
        // Only the box being asked can be written into: the focus goes on to it.
        if (box != state.nouns.CaseIndex) {
            focusCurrentBox();
            return true;
        }
        answerBoxFocused(box);
        return false;
    }
    if (event->type() == QEvent::KeyPress && answerbox::asksForAnswer(static_cast<QKeyEvent *>(event))) {
        ShowDeclAnswer();
        return true;
    }
    return DialogWindow::eventFilter(watched, event);
}

// Harmless to repeat: Qt sends focus-in again whenever the window is merely
// activated again.
void Declination::answerBoxFocused(int box)
{
    if (box != state.nouns.CaseIndex)
        return;
    nouns::prepareBox(state.nouns);
}

void Declination::focusCurrentBox()
{
    if (ended_)
        return;
    QLineEdit *box = currentBox();
    for (QLineEdit *b : boxes_)
        b->setReadOnly(b != box);
    // A window that is not active would not pass the keyboard on to the box.
    activateWindow();
    box->setFocus(Qt::OtherFocusReason);
    // Also when the box had the focus all along (after a wrong answer), so
    // the same form is asked afresh.
    answerBoxFocused(state.nouns.CaseIndex);
}

void Declination::CheckDeclAnswer()
{
    if (ended_ || awaitingFeedback_ || showingAnswer_)
        return;
    const QString typed = currentBox()->text();
    switch (nouns::checkAnswer(state.nouns, typed, state.LengthMark)) {
    case nouns::Judgement::Right: {
        awaitingFeedback_ = true;
        record::JudgedAnswer answer = judgedAnswer(typed);
        answer.correct = true;
        emit judged(answer, QString());
        break;
    }
    case nouns::Judgement::Wrong:
        awaitingFeedback_ = true;
        emit judged(judgedAnswer(typed), nouns::wrongAnswerNote(state.nouns, state.UiLanguage, state.LengthMark, typed));
        break;
    case nouns::Judgement::None:
        break;
    }
}

// The answer to the box being asked, not yet marked right or shown.
record::JudgedAnswer Declination::judgedAnswer(const QString &typed) const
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
    answer.typed = typed;
    answer.marks = state.VowelLengthFlag == 1;
    answer.language = state.UiLanguage;
    return answer;
}

void Declination::ShowDeclAnswer()
{
    if (ended_ || awaitingFeedback_ || showingAnswer_)
        return;
    showingAnswer_ = true;
    QLineEdit *box = currentBox();
    record::JudgedAnswer answer = judgedAnswer(box->text());
    answer.shown = true;
    emit judged(answer, QString());
    answerbox::setTextColour(box, answerbox::Red);
    box->setText(answers::shown(state.nouns.DeclAnswer, state.showsMacrons()));
    parking_->setFocus(Qt::OtherFocusReason); // nothing can be typed meanwhile

    QPointer<Declination> self(this);
    ctx.pause.wait(state.DelayFactor);
    if (!self)
        return;

    answerbox::setTextColour(box, answerbox::Black);
    box->clear();
    showingAnswer_ = false;
    focusCurrentBox();
}

void Declination::AfterRightAnswer()
{
    if (ended_)
        return;
    awaitingFeedback_ = false;
    answerbox::setTextColour(currentBox(), answerbox::Blue); // the right form stays, in blue
    if (nouns::advance(state.nouns)) {
        finish();
        return;
    }
    focusCurrentBox();
}

void Declination::AfterWrongAnswer()
{
    if (ended_)
        return;
    awaitingFeedback_ = false;
    currentBox()->clear();
    focusCurrentBox();
}

void Declination::quit()
{
    if (ended_)
        return;
    nouns::quitDrill(state.nouns);
    pointer::setArrow();
    finish();
}

// The window goes (deleted from the event loop, never inside its own
// handler); the navigator brings the chooser to the front again.
void Declination::finish()
{
    ended_ = true;
    hide();
    deleteLater();
    emit finished();
}
