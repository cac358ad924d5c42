#pragma once
// The progress window: the pupil's answers per exercise and, within each, per
// tense, declension and case or pronoun group (answers, share right at the
// first try, the last fourteen days as small bars), the ten forms most often
// wrong, how many forms are due, the way to the review and the export of
// every answer as CSV. Without a record it says, once, why there is none.
//
// Enter or a double-click on a row of the figures (an exercise, a tense, a
// noun class, a case, a pronoun group, a degree) or on a form most often
// wrong practises it: practiceRequested() asks for the review of that
// area's due and missed forms, or of that one form. When nothing of it is
// to be asked, the status line says so instead.
//
// The window opens no other window: reviewRequested(), practiceRequested()
// and closed() tell what the pupil chose.

#include "base/dialog_window.h"
#include "record/record_types.h"

#include <QFont>
#include <functional>


class QListWidget;
class QModelIndex;
class QStandardItemModel;
class QTreeView;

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
    // Practises the figures' row of `index` (an exercise, area or part; the
    // review's row: the plain review) or the most-wrong list's row `row`, as
    // Enter on it does.
    void practiseFigure(const QModelIndex &index);
    void practiseWrongForm(int row);

signals:
    void reviewRequested(); // the Review button
    void practiceRequested(const record::Practice &practice); // Enter on a row
    void closed();          // the Close button, the close box or Escape

protected:
    void showEvent(QShowEvent *event) override;
    void leaveCommand() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyTexts();
    void showProblem(const QString &text);
    void practise(const record::Practice &practice);
    void showStatus(const QString &path, const std::function<QString(const QString &)> &compose);
    void exportEnded(bool saved, const QString &error);
    void showFormsNotInList(const QList<record::ReviewForm> &due);

    record::ProgressRecord &record_;
    QString exportingTo_; // the file of the export that runs or ran last
    QString statusPath_;  // what the status shows: the path in it, and its text around the path
    std::function<QString(const QString &)> statusText_;
    QString problem_;     // what the message shows
    quint64 listRequest_ = 0; // the record's answer with the due forms of list words
    QTreeView *list_; // the figures
    QStandardItemModel *figures_;
    QListWidget *wrong_;
    QList<record::WrongForm> wrongForms_; // the most-wrong list's rows
    const QFont statusFont_;  // the designed fonts: a long text is drawn smaller
    const QFont messageFont_;
};
