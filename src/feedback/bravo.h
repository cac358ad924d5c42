#pragma once
// The right-answer window, shared by every exercise: "Right!" on green, near
// the right edge of the screen.

#include "feedback/feedback_window.h"

class Bravo : public FeedbackWindow {
    Q_OBJECT
public:
    explicit Bravo(AppContext &ctx);

    static inline const QString SoundFile = QStringLiteral("right.wav");
};
