#include "feedback/feedback_window.h"

#include "feedback/exercise.h"
#include "base/pause.h"
#include "feedback/score.h"
#include "base/sound_player.h"
#include "base/layout_builder.h"
#include "base/program_state.h"
#include "app/window_set.h"
#include "base/window_system.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWindow>
#include <cmath>

namespace {
constexpr double TwipsPerPixel = 15.0;
const QString Quiz = QStringLiteral("Quiz");
}

FeedbackWindow::FeedbackWindow(AppContext &context, const layout::Window &design, Verdict verdict,
                               const char *captionControl,
                               std::optional<QString> (*captionFor)(const QString &), QString soundFile)
    : DialogWindow(context, design, Leave::NotAtAll, Placement::OwnRule),
      verdict_(verdict),
      caption_(control<DesignedLabel>(QString::fromUtf8(captionControl))),
      captionFor_(captionFor),
      soundFile_(std::move(soundFile))
{
    // The exercise window keeps the keyboard while the result is up; the
    // result word stays above it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    if (windowsystem::compositorPlaces()) {
        // A compositor gives every top-level window that shows the keyboard
        // and places it where it likes: a pop-up of the exercise window (that
        // takes no keyboard) stays beside it instead.
        setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    } else {
        setWindowFlag(Qt::WindowDoesNotAcceptFocus);
        setWindowFlag(Qt::WindowStaysOnTopHint);
        place();
    }
}

// Once, when the window is made: the right-answer window near the right edge
// of the screen, the wrong-answer window near the left edge, both two thirds
// of the way down. Worked out in twips, in floating point.
void FeedbackWindow::place()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect s = screen->geometry();
    const double screenWidth = s.width() * TwipsPerPixel;
    const double screenHeight = s.height() * TwipsPerPixel;
    const double windowWidth = width() * TwipsPerPixel;
    const double left = verdict_ == Verdict::Right ? screenWidth - windowWidth - windowWidth / 10
                                                   : windowWidth / 10;
    const double top = screenHeight / 1.5;
    move(s.left() + static_cast<int>(std::lround(left / TwipsPerPixel)),
         s.top() + static_cast<int>(std::lround(top / TwipsPerPixel)));
}

// Where the compositor places the windows: beside the exercise window, the
// right-answer window by its right edge and the wrong-answer window by its
// left edge, both two thirds of the way down, so neither covers its buttons.
void FeedbackWindow::placeBeside(QWidget *owner)
{
    const QRect o = owner->frameGeometry();
    const int gap = width() / 10;
    const bool right = verdict_ == Verdict::Right;
    const int top = static_cast<int>(std::lround(owner->height() / 1.5));
    move(right ? o.right() + 1 + gap : o.left() - width() - gap, owner->geometry().top() + top);
    // Newer Qt versions hand the compositor the side to keep to, so that it
    // puts the window on the other side rather than off the screen.
    if (QWindow *handle = windowHandle()) {
        handle->setProperty("_q_waylandPopupAnchorRect", QRect(-gap, top, owner->width() + 2 * gap, 1));
        handle->setProperty("_q_waylandPopupAnchor", QVariant::fromValue(Qt::Edges(right ? Qt::RightEdge : Qt::LeftEdge)));
        handle->setProperty("_q_waylandPopupGravity",
                            QVariant::fromValue(Qt::Edges(Qt::BottomEdge | (right ? Qt::RightEdge : Qt::LeftEdge))));
        handle->setProperty("_q_waylandPopupConstraintAdjustment", 1u | 2u | 4u); // slide x, slide y, flip x
    }
}

void FeedbackWindow::showFeedback()
{
    if (windowsystem::compositorPlaces()) {
        auto *owner = dynamic_cast<QWidget *>(exercise(state.ExerciseKind));
        windowsystem::setOwner(this, owner);
        if (owner)
            placeBeside(owner);
    }
    draw();
    show();
    raise();
    QTimer::singleShot(0, this, &FeedbackWindow::judge);
}

// Every time the window is shown: the result word in the interface language
// (kept as it is for a language without one) and the sound when it is on.
void FeedbackWindow::draw()
{
    if (const std::optional<QString> text = captionFor_(state.UiLanguage))
        caption_->setCaption(*text);
    if (state.SoundOn == -1)
        ctx.sound.play(soundFile_);
}

void FeedbackWindow::judge()
{
    const bool right = verdict_ == Verdict::Right;
    const QString kind = state.ExerciseKind;
    const bool quiz = kind == Quiz;

    score::record(state, right);
    caption_->repaint(); // the result word is up during the whole pause

    // The quiz shows no score and has nothing to do before its pause.
    if (!quiz) {
        if (Exercise *running = exercise(kind)) {
            if (QLabel *label = running->scoreLabel())
                label->setText(score::text(state.ScorePercent));
            if (right)
                running->beforeRightAnswerPause();
        }
    }

    ctx.pause.wait(state.DelayFactor);
    hide();

    // Looked up again: nothing may hold on to an exercise across the pause.
    Exercise *running = exercise(kind);
    if (!running)
        return;
    if (right)
        running->AfterRightAnswer();
    else if (!quiz) // after a wrong quiz answer nothing more happens
        running->AfterWrongAnswer();
}

Exercise *FeedbackWindow::exercise(const QString &kind) const
{
    return lookup_ ? lookup_(kind) : ctx.windows().exercise(kind);
}
