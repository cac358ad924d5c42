#pragma once
// What the right-answer and the wrong-answer windows share. Each is created
// once, placed once, and then shown after every judged answer: it shows the
// result word, plays its sound, counts the answer into the running score,
// writes the score into the exercise's score label, holds still for the
// delay pause, hides itself and lets the exercise go on.

#include "base/dialog_window.h"
#include "base/interface_language.h"

#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <optional>

class DesignedLabel;
class Exercise;
class QLabel;

class FeedbackWindow : public DialogWindow {
    Q_OBJECT
public:
    // Shows the window after an exercise has judged an answer and returns at
    // once. The counting, the score label, the pause and the exercise's next
    // step follow from the event loop, after the exercise's own handler has
    // returned, so that step may end the exercise and let its window go.
    // A `note` (which form a wrong answer was) stands under the result word
    // for the pause, the window growing downwards to hold it; without a pause
    // (a delay factor of 0 or less) nothing is shown.
    // `exercise` is the one that judged the answer; the window asks it for
    // its score label and calls its next step, unless its window has gone by
    // then (nullptr: an answer of no running exercise, only counted).
    void showFeedback(Exercise *exercise, const QString &note = QString());

    // The line under the result word; nullptr until a note was first shown.
    QLabel *noteLine() const { return note_; }

signals:
    // The window has gone after its pause, before the exercise's next step.
    void dismissed();

protected:
    enum class Verdict {
        Right,
        Wrong
    };

    FeedbackWindow(AppContext &ctx, const layout::Window &design, Verdict verdict, const char *captionControl,
                   std::optional<QString> (*captionFor)(uilanguage::Language language), QString soundFile);

private:
    void place();
    void placeInside(QWidget *owner);
    void draw();
    void judge();
    void showNote(const QString &note);
    void hideNote();
    Exercise *exercise() const;

    Verdict verdict_;
    DesignedLabel *caption_;
    std::optional<QString> (*captionFor_)(uilanguage::Language);
    QString soundFile_;
    // The exercise of the answer shown, while its window lives.
    Exercise *exercise_ = nullptr;
    QPointer<QWidget> exerciseWindow_;
    QSize designedSize_;
    QLabel *note_ = nullptr; // made when the first note is shown
    std::optional<QPoint> liftedFrom_; // where the window stood before a note lifted it
};
