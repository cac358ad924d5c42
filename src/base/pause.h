#pragma once
// The counted pause: a number of delay steps during which windows keep
// repainting but no key, click, wheel or shortcut reaches any window. Input
// made meanwhile is dropped, never delivered afterwards.

#include <QObject>
#include <chrono>
#include <utility>

class Pause final : public QObject {
    Q_OBJECT
public:
    // One delay step lasts 0.25 ms, so 4000 steps are one second.
    static constexpr std::chrono::nanoseconds DefaultStep{250'000};

    explicit Pause(std::chrono::nanoseconds step = DefaultStep) : step_(step) {}

    // Waits `steps` delay steps; 0 or less returns at once.
    void wait(qint64 steps);
    std::chrono::nanoseconds step() const { return step_; }
    void setStep(std::chrono::nanoseconds step) { step_ = step; }
    bool isRunning() const { return depth_ > 0; }
    // A command (a button, a menu entry, an accelerator) that is dropped
    // while a pause runs. The filter stops keys and clicks, but a command can
    // also come without either: a screen reader's press action, a click
    // animated from before the pause. Connect commands through this.
    // `undo` runs instead when a command is dropped (a menu entry that
    // checked itself is unchecked again).
    template <class Command, class Undo>
    auto unlessPaused(Command command, Undo undo)
    {
        return [this, command = std::move(command), undo = std::move(undo)] {
            if (isRunning()) {
                ++dropped_;
                undo();
                return;
            }
            command();
        };
    }
    template <class Command>
    auto unlessPaused(Command command)
    {
        return unlessPaused(std::move(command), [] {});
    }
    // Input events dropped so far (for tests).
    int dropped() const { return dropped_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::chrono::nanoseconds step_;
    int depth_ = 0;
    int dropped_ = 0;
};
