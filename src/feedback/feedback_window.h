#pragma once
// What the right-answer and the wrong-answer windows share. Each is created
// once, placed once, and then shown after every judged answer: it shows the
// result word, plays its sound, counts the answer into the running score,
// writes the score into the exercise's score label, holds still for the
// delay pause, hides itself and lets the exercise go on.

#include "base/dialog_window.h"

#include <QString>
#include <functional>
#include <optional>

class DesignedLabel;
class Exercise;

class FeedbackWindow : public DialogWindow {
    Q_OBJECT
public:
    // Shows the window after an exercise has judged an answer and returns at
    // once. The counting, the score label, the pause and the exercise's next
    // step follow from the event loop, after the exercise's own handler has
    // returned, so that step may end the exercise and let its window go.
    void showFeedback();

    // The exercise the judging step talks to, by ExerciseKind; the running
    // exercise of the window set unless a test puts another one in.
    using ExerciseLookup = std::function<Exercise *(const QString &kind)>;
    void setExerciseLookup(ExerciseLookup lookup) { lookup_ = std::move(lookup); }

protected:
    enum class Verdict { Right, Wrong };

    FeedbackWindow(AppContext &ctx, const layout::Window &design, Verdict verdict, const char *captionControl,
                   std::optional<QString> (*captionFor)(const QString &language), QString soundFile);

private:
    void place();
    void placeBeside(QWidget *owner);
    void draw();
    void judge();
    Exercise *exercise(const QString &kind) const;

    Verdict verdict_;
    DesignedLabel *caption_;
    std::optional<QString> (*captionFor_)(const QString &);
    QString soundFile_;
    ExerciseLookup lookup_;
};
