#pragma once
// The program's windows and the ways between them. The navigator owns every
// window, connects what each one says it did (a Cancel, an accepted row, a
// finished drill, a judged answer) to the window that comes next, and is the
// one place that knows those routes; no window opens another. Most windows
// are created once, on first use, and afterwards only hidden and shown; the
// drill windows are created afresh for each drill and deleted when the drill
// ends. The exercises' own windows and routes live in their folders
// (feedback/exercise_windows.h); the navigator knows them by a table.

#include "base/app_context.h"
#include "base/judged_answer.h"
#include "feedback/exercise_windows.h"
#include "record/record_types.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class MainMenu;
class About;
class Probatio;
class Bravo;
class Wrong;
class DelayInterval;
class WorksheetDialog;
class Dummy;
class Exercise;
class FeedbackWindow;
class QWidget;
class DialogWindow;
class DrillWindow;
class Progress;
class ReviewDrill;
class DrillSummary;
class WordListErrors;
namespace record {
class ProgressRecord;
}

class Navigator : public QObject, private ExerciseHost {
    Q_OBJECT
public:
    explicit Navigator(AppContext &ctx);
    ~Navigator() override;
    Navigator(const Navigator &) = delete;
    Navigator &operator=(const Navigator &) = delete;

    // The windows, each created (and connected) on first use.
    MainMenu *mainMenu();
    About *about();
    Probatio *probatio();
    Bravo *bravo();
    Wrong *wrong();
    DelayInterval *delayInterval();
    WorksheetDialog *worksheetDialog();
    Dummy *dummy();
    // What came of reading the teacher's word list (its refused lines).
    WordListErrors *wordListErrors();

    // The pupil's record: every judged answer goes to it from now on, and
    // the progress window and the review read it. Without one, the windows
    // that need it get a record of the working directory that is never opened.
    void setRecord(record::ProgressRecord *record);
    Progress *progress();
    // The review of every due form, or of what the progress window's row
    // chose to practise.
    ReviewDrill *newReviewDrill(const record::Practice &practice = {});
    ReviewDrill *reviewDrill() const;
    // The summary shown at the end of a drill that ran to its end, when there
    // is a record (setRecord); the drill's way on follows its OK.
    DrillSummary *drillSummary();

    // The window of that design name, made as its own getter makes it (the
    // drills afresh), or nullptr for a name that is no window's; for the
    // tools and tests that go through every design.
    QWidget *window(const char *design);
    // Whether a window of that design name has been created (for tests).
    bool isCreated(const char *design) const;
    // A window of an exercise that makes its own windows (the navigator's
    // table) as it is now, or nullptr (for tests).
    QWidget *created(const char *design) const;
    // The same, as its class (nullptr for a window of another class).
    template <class W>
    W *window(const char *design)
    {
        return qobject_cast<W *>(window(design));
    }
    template <class W>
    W *created(const char *design) const
    {
        return qobject_cast<W *>(created(design));
    }
    // The windows of such an exercise (by its record name), made on first
    // use; nullptr for an exercise that is not in the navigator's table.
    ExerciseWindows *exerciseWindows(const QString &exercise);

    // The main window, shown again in front with the keyboard: every way
    // back to it leads through here.
    void backToMainMenu() override;

signals:
    // Every judged answer of every exercise (also one shown with "?"), as
    // the exercise window told it; an answer with a feedback window once its
    // pause is over.
    void answerJudged(const record::JudgedAnswer &answer);

private:
    // The word list is read again where a chooser or the quiz opens, when
    // its file changed (never in the middle of a drill).
    void refreshWordList() override;
    template <class T, class... Args>
    T *once(std::unique_ptr<T> &slot, Args &&...args);

    // The routes.
    void openFromMainMenu(DialogWindow *chooser);
    template <class W>
    void reportAnswers(W *exercise);
    // The feedback window of `exercise`'s judged answer.
    void showFeedback(Exercise *exercise, const record::JudgedAnswer &answer, const QString &note);
    void handOverAnswer(); // the judged answer whose feedback is over
    void leaveProgress();
    // A drill that has ended (finished() or quit) leads on to `route`.
    void whenEnded(DrillWindow *drill, std::function<void()> route);
    // A summary still up goes without its drill's way on: the pupil has
    // gone elsewhere (a chooser left open behind the drill).
    void connectFeedback(FeedbackWindow *window);
    // What the exercises that make their own windows are given.
    void prepare(QWidget *window) override;
    void dropSummary() override;
    void drillMade(DrillWindow *drill, std::function<void()> route) override;
    void hideMainMenu() override;
    int mainMenuHeight() override;

    AppContext &ctx_;
    std::unique_ptr<MainMenu> mainMenu_;
    std::unique_ptr<About> about_;
    std::unique_ptr<Probatio> probatio_;
    std::unique_ptr<Bravo> bravo_;
    std::unique_ptr<Wrong> wrong_;
    std::unique_ptr<DelayInterval> delayInterval_;
    std::unique_ptr<WorksheetDialog> worksheetDialog_;
    std::unique_ptr<Dummy> dummy_;
    std::unique_ptr<WordListErrors> wordListErrors_;
    std::vector<std::unique_ptr<ExerciseWindows>> exerciseWindows_; // by row of the table, made on first use
    record::ProgressRecord *record_ = nullptr;
    std::unique_ptr<record::ProgressRecord> unopenedRecord_;
    std::unique_ptr<Progress> progress_;
    QPointer<ReviewDrill> reviewDrill_;
    std::unique_ptr<DrillSummary> drillSummary_;
    std::function<void()> afterSummary_; // the way on of the drill summarised
    std::optional<record::JudgedAnswer> feedbackAnswer_;
};
