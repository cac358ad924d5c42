#include "feedback/feedback_window.h"

#include "feedback/exercise.h"
#include "base/pause.h"
#include "feedback/score.h"
#include "base/sound_player.h"
#include "base/layout_builder.h"
#include "base/program_state.h"
#include "base/window_system.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace {
constexpr int NoteMargin = 4; // pixels around the note line
} // namespace

FeedbackWindow::FeedbackWindow(AppContext &context, const layout::Window &design, Verdict verdict,
                               const char *captionControl,
                               std::optional<QString> (*captionFor)(uilanguage::Language), QString soundFile)
    : DialogWindow(context, design, Leave::NotAtAll, Placement::OwnRule),
      verdict_(verdict),
      caption_(control<DesignedLabel>(QString::fromUtf8(captionControl))),
      captionFor_(captionFor),
      soundFile_(std::move(soundFile)),
      designedSize_(size())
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
    const double screenWidth = s.width() * layout::TwipsPerPixel;
    const double screenHeight = s.height() * layout::TwipsPerPixel;
    const double windowWidth = width() * layout::TwipsPerPixel;
    const double left = verdict_ == Verdict::Right ? screenWidth - windowWidth - windowWidth / 10
                                                   : windowWidth / 10;
    const double top = screenHeight / 1.5;
    move(s.left() + static_cast<int>(std::lround(left / layout::TwipsPerPixel)),
         s.top() + static_cast<int>(std::lround(top / layout::TwipsPerPixel)));
}

// Where the compositor places the windows: inside the exercise window, the
// right-answer window by its right edge and the wrong-answer window by its
// left edge, both two thirds of the way down. A client cannot learn where its
// window stands on the screen, so a pop-up beside it may end up off the
// screen (a drill at the screen's right edge); inside it is always visible.
void FeedbackWindow::placeInside(QWidget *owner)
{
    const QRect o = owner->geometry();
    const int gap = width() / 10;
    const bool right = verdict_ == Verdict::Right;
    const int left = right ? o.right() + 1 - width() - gap : o.left() + gap;
    const int top = o.top() + static_cast<int>(std::lround(o.height() / 1.5));
    move(std::max(o.left(), left), std::max(o.top(), std::min(top, o.bottom() + 1 - height() - gap)));
}

void FeedbackWindow::showFeedback(Exercise *exercise, const QString &note)
{
    exercise_ = exercise;
    exerciseWindow_ = exercise ? exercise->exerciseWindow() : nullptr;
    QWidget *owner = nullptr;
    if (windowsystem::compositorPlaces()) {
        owner = exerciseWindow_.data();
        windowsystem::setOwner(this, owner);
    }
    draw();
    if (!note.isEmpty() && state.delayFactor > 0)
        showNote(note);
    else
        hideNote();
    if (owner) // placed at the size the note gives it
        placeInside(owner);
    show();
    raise();
    QTimer::singleShot(0, this, &FeedbackWindow::judge);
}

// Every time the window is shown: the result word in the interface language
// (kept as it is for a language without one) and the sound when it is on.
void FeedbackWindow::draw()
{
    if (const std::optional<QString> text = captionFor_(state.language()))
        caption_->setCaption(*text);
    // The title stays empty as designed; a screen reader names the window by its word.
    setAccessibleName(layout::plainText(caption_->text()));
    if (state.soundOn == -1)
        ctx.sound.play(soundFile_);
}

void FeedbackWindow::judge()
{
    const bool right = verdict_ == Verdict::Right;

    score::record(state, right);
    caption_->repaint(); // the result word is up during the whole pause
    if (note_ && note_->isVisible())
        note_->repaint();

    if (Exercise *running = exercise()) {
        if (QLabel *label = running->scoreLabel())
            label->setText(score::text(state.scorePercent));
        if (right)
            running->beforeRightAnswerPause();
    }

    ctx.pause.wait(state.delayFactor);
    const bool wasUp = isVisible();
    hide();
    if (wasUp)
        emit dismissed();
    hideNote();

    // Asked again: the exercise's window may have gone during the pause.
    Exercise *running = exercise();
    if (!running)
        return;
    if (right)
        running->afterRightAnswer();
    else
        running->afterWrongAnswer();
}

Exercise *FeedbackWindow::exercise() const
{
    return exerciseWindow_ ? exercise_ : nullptr;
}

// Under the result word, across the window's designed width, in the window's
// own text colour on its background; the window grows downwards by the
// line's height, so nothing else moves and the window keeps its place (but
// for a lift on a screen too low for it).
void FeedbackWindow::showNote(const QString &note)
{
    if (!note_) {
        note_ = new QLabel(this);
        note_->setObjectName(QStringLiteral("FeedbackNote"));
        note_->setWordWrap(true);
        note_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        note_->setTextFormat(Qt::PlainText);
        QFont font = this->font();
        font.setFamily(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(9);
        note_->setFont(font);
        QPalette palette = note_->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        note_->setPalette(palette);
    }
    note_->setText(note);
    note_->setAccessibleName(note);
    const int width = designedSize_.width() - 2 * NoteMargin;
    const int height = note_->heightForWidth(width);
    note_->setGeometry(NoteMargin, designedSize_.height(), width, height);
    note_->show();
    setFixedSize(designedSize_.width(), designedSize_.height() + height + 2 * NoteMargin);
    // On a low screen the grown window would run off its bottom edge: it is
    // lifted for the pause, never moved sideways.
    if (const QScreen *screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        const int overflow = pos().y() + this->height() - 1 - available.bottom();
        if (overflow > 0) {
            liftedFrom_ = pos();
            move(pos().x(), std::max(available.top(), pos().y() - overflow));
        }
    }
    // The window never takes the keyboard, so screen readers are told.
    QAccessibleEvent alert(note_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void FeedbackWindow::hideNote()
{
    if (!note_)
        return;
    note_->hide();
    note_->clear();
    note_->setAccessibleName(QString());
    setFixedSize(designedSize_);
    if (liftedFrom_) {
        move(*liftedFrom_);
        liftedFrom_.reset();
    }
}
