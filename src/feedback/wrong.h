#pragma once
// The wrong-answer window, shared by every exercise: "Wrong!" on red, near
// the left edge of the screen.

#include "feedback/feedback_window.h"

class Wrong : public FeedbackWindow {
    Q_OBJECT
public:
    explicit Wrong(AppContext &ctx);

    static inline const QString SoundFile = QStringLiteral("wrong.wav");
};
