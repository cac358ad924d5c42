#pragma once
// The progress window: the pupil's answers per exercise and, within each, per
// tense, declension and case or pronoun group (answers, share right at the
// first try, the last fourteen days as small bars), the ten forms most often
// wrong, how many forms are due, the way to the review and the export of
// every answer as CSV. Without a record it says, once, why there is none.
//
// The window opens no other window: reviewRequested() and closed() tell
// what the pupil chose.

#include "base/dialog_window.h"

#include <QFont>
#include <functional>


class QListWidget;

namespace record {
class ProgressRecord;
}

class Progress : public DialogWindow {
    Q_OBJECT
public:
    // `record` must outlive the window.
    Progress(AppContext &ctx, record::ProgressRecord &record);

    // Reads the figures again and shows them (also done every time the
    // window is shown, and when the record has been opened or was lost).
    void refresh();
    // Writes every answer as CSV to exportPath() on the record's thread,
    // counting the rows in the status line, and says how it went; while it
    // runs the Export button cancels it (and so does closing the window),
    // leaving no file.
    void exportAnswers();
    // quintaro-progress.csv beside the record, in the pupil's folder.
    QString exportPath() const;

signals:
    void reviewRequested(); // the Review button
    void closed();          // the Close button, the close box or Escape

protected:
    void showEvent(QShowEvent *event) override;
    void leaveCommand() override;

private:
    void applyTexts();
    void showProblem(const QString &text);
    void showStatus(const QString &path, const std::function<QString(const QString &)> &compose);
    void exportEnded(bool saved, const QString &error);
    qint64 formsNotInList();

    record::ProgressRecord &record_;
    QString exportingTo_; // the file of the export that runs or ran last
    QListWidget *list_;
    QListWidget *wrong_;
    const QFont statusFont_;  // the designed fonts: a long text is drawn smaller
    const QFont messageFont_;
};
