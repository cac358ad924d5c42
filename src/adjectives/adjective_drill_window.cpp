/*
 * Runs one adjective through its thirty boxes in order. start() draws the question and works out
 * all expected forms at once; after that a single box number decides which form is expected, which
 * box can be written in and what the record is told. The drill base calls the overrides to judge
 * an answer, ask again or move on, and the focus is always led back to the asked box. start() has
 * to run before any answer is judged, because the forms are empty until then.
 */
#include "adjectives/adjective_drill_window.h"

#include "adjectives/adjective_drill_design.h"
#include "adjectives/adjective_texts.h"
#include "base/answer_box.h"
#include "base/answer_comparison.h"
#include "base/colon_notation.h"
#include "base/exercise_table.h"
#include "base/pointer.h"
#include "base/program_state.h"
#include "feedback/score.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

// The result of find() is dereferenced at once, so the exercise table must have an entry for
// record::Adjectives.
AdjectiveDrill::AdjectiveDrill(AppContext &context)
    : DrillWindow(context, adjectiveDrillDesign(), exercises::find(record::Adjectives)->helpTopic,
                  {.ok = "AdjOK", .quit = "AdjQuit", .question = "AdjQuestion", .score = "AScore", .parking = "ADummy"})
{
    QList<QLineEdit *> boxes;
    // The place in this list is the box number used everywhere else, so the boxes are gathered in
    // index order.
    for (int i = 0; i < adjectives::BoxCount; ++i) {
        QLineEdit *box = control<QLineEdit>(QStringLiteral("AdjText_%1").arg(i));
        box->setAcceptDrops(false);
        boxes << box;
    }
    // Has to come before applyTexts(), which reaches the boxes through answerBox().
    setAnswerBoxes(boxes);
    answerbox::makeParkingBox(parkingBox(), adjectives::drillTexts(state.language()).parkingBox);
    scoreLabel()->setText(score::text(state.scorePercent));
    applyTexts();
}

void AdjectiveDrill::applyTexts()
{
    const adjectives::DrillTexts t = adjectives::drillTexts(state.language());
    setWindowTitle(t.title);
    const auto button = [this](const char *name, const QString &caption) {
        QPushButton *b = control<QPushButton>(QString::fromLatin1(name));
        b->setText(caption);
        b->setAccessibleName(layout::plainText(caption));
    };
    button("AdjOK", t.ok);
    button("AdjQuit", t.quit);
    const auto frame = [this](const char *name, const QString &caption) {
        QGroupBox *g = control<QGroupBox>(QString::fromLatin1(name));
        g->setTitle(caption);
        g->setAccessibleName(caption);
    };
    frame("AdjFrame1", t.singular);
    frame("AdjFrame2", t.plural);
    control<DesignedLabel>(QStringLiteral("HelpLabel"))->setCaption(t.helpLabel);
    for (int g = 0; g < adjectives::GenderCount; ++g)
        control<DesignedLabel>(QStringLiteral("AdjGender_%1").arg(g))->setCaption(t.genders[size_t(g)]);
    for (int i = 0; i < adjectives::BoxCount; ++i)
        answerBox(i)->setAccessibleName(adjectives::boxDescription(i, state.language()));
    parkingBox()->setAccessibleName(t.parkingBox);
    control<DesignedLabel>(QStringLiteral("AdjQuestion"))->setAccessibleName(answerbox::questionMarkName(state.language()));
}

void AdjectiveDrill::start(adjectives::Choice choice)
{
    // The table depends on the question, and expected() reads the table by box_, so the three are
    // set in this order before anything is shown or focused.
    question_ = adjectives::draw(choice, ctx.random);
    forms_ = adjectives::table(question_, state.lengthMark);
    box_ = 0;
    control<DesignedLabel>(QStringLiteral("AdjName"))
        ->setCaption(answers::shown(adjectives::headline(question_, state.language()), state.showsMacrons()));
    control<DesignedLabel>(QStringLiteral("AdjDegree"))
        ->setCaption(adjectives::degreeTitle(question_.degree, state.language()));
    bringToFront();
    focusAskedBox();
}

// Only the box being asked can be written into: the focus goes on to it.
bool AdjectiveDrill::answerBoxFocused(int box)
{
    // The asked box itself is left alone: focusAskedBox() puts the focus there, and redirecting
    // that again would go round in a circle.
    if (ended() || showingAnswer() || box == box_)
        return false;
    focusAskedBox();
    return true;
}

void AdjectiveDrill::focusAskedBox()
{
    if (ended())
        return;
    QLineEdit *asked = currentAnswerBox();
    // Exactly one box is writable afterwards; the box answered before is locked in the same pass.
    for (QLineEdit *b : answerBoxes())
        b->setReadOnly(b != asked);
    // A window that is not active would not pass the keyboard on to the box.
    if (!isActiveWindow())
        activateWindow();
    asked->setFocus(Qt::OtherFocusReason);
}

// The question being asked, as the record keeps it.
record::JudgedAnswer AdjectiveDrill::question() const
{
    record::JudgedAnswer answer;
    answer.exercise = record::Adjectives;
    answer.lemma = colon::marked(adjectives::adjective(question_.adjective).lemma, state.lengthMark);
    // The record counts items from 1, the lexicon from 0; adjectives::questionOf() takes the 1 off
    // again.
    answer.item = record::itemKey(question_.adjective + 1);
    answer.form = adjectives::formNumber(question_, box_);
    answer.expected = expected();
    return answer;
}

QString AdjectiveDrill::wrongAnswerNote(const QString &typed) const
{
    return adjectives::wrongAnswerNote(question_, box_, state.language(), state.lengthMark, typed);
}

void AdjectiveDrill::nextQuestion()
{
    // After box 29 the number becomes 30 and the drill finishes. expected() then gives an empty
    // string, since QList::value() accepts an index past the end.
    if (++box_ >= adjectives::BoxCount) {
        finish();
        return;
    }
    focusAskedBox();
}
