#pragma once
// The summary at the end of a drill (a word, a tense drill, a pronoun group,
// the review): what was drilled, how many questions were answered right at
// the first try out of those asked, and how many forms the review has due
// today and tomorrow. OK, Enter, Escape and the close box go on (closed()),
// and the way the drill leads (its chooser, the progress window) follows.

#include "base/dialog_window.h"

#include <QtGlobal>
#include <optional>

class DrillSummary : public DialogWindow {
    Q_OBJECT
public:
    explicit DrillSummary(AppContext &ctx);

    struct Due {
        qint64 today = 0;
        qint64 tomorrow = 0;
    };
    // Fills the window in the interface language; without `due` (no record
    // open) the line of due forms stays empty.
    void present(const QString &drilled, int right, int asked, const std::optional<Due> &due);

signals:
    void closed();

protected:
    void leaveCommand() override;
};
