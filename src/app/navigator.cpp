#include "app/navigator.h"
#include "app/main_menu_design.h"

#include "adjectives/adjective_windows.h"
#include "app/about.h"
#include "app/main_menu.h"
#include "base/layout_builder.h"
#include "base/program_state.h"
#include "feedback/bravo.h"
#include "feedback/wrong.h"
#include "nouns/declension_windows.h"
#include "options/delay_interval.h"
#include "options/dummy.h"
#include "pronouns/pronoun_windows.h"
#include "quiz/probatio.h"
#include "record/drill_summary.h"
#include "record/progress.h"
#include "record/progress_record.h"
#include "record/review_drill.h"
#include "worksheets/worksheet_dialog.h"
#include "verbs/conjugation_windows.h"
#include "wordlist/word_list.h"
#include "wordlist/word_list_errors.h"

#include <QDate>
#include <QDir>

#include <cstring>
#include <iterator>
#include <memory>
#include <utility>

namespace {

// The exercises that make their own windows (feedback/exercise_windows.h):
// their record name and how their windows are made.
struct WindowsRow {
    const QString &exercise;
    MakeExerciseWindows make;
};

const WindowsRow WindowsTable[] = {
    {record::Conjugation, &ConjugationWindows::make},
    {record::Declension, &DeclensionWindows::make},
    {record::Pronouns, &PronounWindows::make},
    {record::Adjectives, &AdjectiveWindows::make},
};
constexpr size_t WindowsRows = std::size(WindowsTable);

} // namespace

// Every window the navigator makes belongs, under a compositor, to the main
// window when nothing else is active.
void Navigator::prepare(QWidget *window)
{
    if (auto *dialog = qobject_cast<DialogWindow *>(window))
        dialog->setFallbackOwner([this]() -> QWidget * { return mainMenu_.get(); });
}

template <class T, class... Args>
T *Navigator::once(std::unique_ptr<T> &slot, Args &&...args)
{
    if (!slot) {
        slot = std::make_unique<T>(ctx_, std::forward<Args>(args)...);
        prepare(slot.get());
    }
    return slot.get();
}

Navigator::Navigator(AppContext &ctx) : ctx_(ctx) {}

Navigator::~Navigator()
{
    delete reviewDrill_.data();
    exerciseWindows_.clear();
}

ExerciseWindows *Navigator::exerciseWindows(const QString &exercise)
{
    exerciseWindows_.resize(WindowsRows);
    for (size_t i = 0; i < WindowsRows; ++i) {
        if (WindowsTable[i].exercise != exercise)
            continue;
        if (!exerciseWindows_[i])
            exerciseWindows_[i] = WindowsTable[i].make(ctx_, *this);
        return exerciseWindows_[i].get();
    }
    return nullptr;
}

int Navigator::mainMenuHeight()
{
    return mainMenu_ ? mainMenu_->frameGeometry().height() : layout::twipsToPixels(mainMenuDesign().height);
}

void Navigator::hideMainMenu()
{
    if (mainMenu_)
        mainMenu_->hide();
}

void Navigator::drillMade(DrillWindow *drill, std::function<void()> route)
{
    whenEnded(drill, std::move(route));
    reportAnswers(drill);
}

void Navigator::backToMainMenu()
{
    mainMenu()->bringToFront();
}

// The main window's commands: an exercise's first window, the delay dialog
// and the about window. The main window stays up behind the last two.
MainMenu *Navigator::mainMenu()
{
    if (mainMenu_)
        return mainMenu_.get();
    MainMenu *main = once(mainMenu_);
    connect(main, &MainMenu::exerciseRequested, this, [this](const QString &exercise) {
        if (ExerciseWindows *windows = exerciseWindows(exercise)) {
            openFromMainMenu(windows->firstWindow());
            windows->opened();
        }
    });
    connect(main, &MainMenu::quizRequested, this, [this] {
        refreshWordList();
        Probatio *quiz = probatio();
        leaveProgress();
        mainMenu_->hide();
        quiz->bringToFront();
    });
    connect(main, &MainMenu::delayDialogRequested, this, [this] { delayInterval()->bringToFront(); });
    connect(main, &MainMenu::aboutRequested, this, [this] { about()->bringToFront(); });
    connect(main, &MainMenu::progressRequested, this, [this] { progress()->bringToFront(); });
    connect(main, &MainMenu::worksheetRequested, this, [this] {
        refreshWordList(); // the word choice offers the list's words
        worksheetDialog()->bringToFront();
    });
    connect(main, &MainMenu::wordListRead, this, [this](const QString &path, const wordlist::FileRead &read) {
        wordListErrors()->showRead(path, read, ctx_.state.language());
    });
    return main;
}

WordListErrors *Navigator::wordListErrors()
{
    if (!wordListErrors_)
        wordListErrors_ = std::make_unique<WordListErrors>(mainMenu());
    return wordListErrors_.get();
}

void Navigator::refreshWordList()
{
    wordlist::refresh(ctx_.state.wordList);
}

void Navigator::openFromMainMenu(DialogWindow *chooser)
{
    refreshWordList();
    leaveProgress();
    mainMenu()->leaveForExercise();
    chooser->bringToFront();
}

About *Navigator::about() { return once(about_); }

void Navigator::setRecord(record::ProgressRecord *record)
{
    if (record_)
        disconnect(this, &Navigator::answerJudged, nullptr, nullptr);
    record_ = record;
    if (record_)
        connect(this, &Navigator::answerJudged, this,
                [this](const record::JudgedAnswer &answer) { record_->record(answer); });
}

// The pupil's record: the progress window stays up beside the main window,
// like the about window; its review leads to the review drill and back.
Progress *Navigator::progress()
{
    if (progress_)
        return progress_.get();
    if (!record_ && !unopenedRecord_)
        unopenedRecord_ = std::make_unique<record::ProgressRecord>(QDir::currentPath());
    Progress *window = once(progress_, record_ ? *record_ : *unopenedRecord_);
    // The review is an exercise: nothing else runs beside it, so the main
    // window goes too until the progress window's Close.
    const auto review = [this](const record::Practice &practice) {
        progress_->hide();
        mainMenu()->hide();
        // The review finds the list's words also with the list switched off.
        wordlist::refresh(ctx_.state.wordList, true);
        newReviewDrill(practice)->bringToFront();
    };
    connect(window, &Progress::reviewRequested, this, [review] { review({}); });
    connect(window, &Progress::practiceRequested, this, review);
    connect(window, &Progress::closed, this, &Navigator::backToMainMenu);
    return window;
}

ReviewDrill *Navigator::newReviewDrill(const record::Practice &practice)
{
    progress(); // the record the review reads
    dropSummary();
    if (reviewDrill_) { // never deleted here: this may run inside its own handler
        reviewDrill_->hide();
        reviewDrill_->deleteLater();
    }
    reviewDrill_ = new ReviewDrill(ctx_, record_ ? *record_ : *unopenedRecord_, QDate::currentDate(), practice);
    prepare(reviewDrill_.data());
    ReviewDrill *drill = reviewDrill_.data();
    reportAnswers(drill);
    whenEnded(drill, [this] { progress()->bringToFront(); });
    return drill;
}

ReviewDrill *Navigator::reviewDrill() const { return reviewDrill_.data(); }

// An exercise opened from the main window: the progress window beside it
// goes, so that it cannot start a review while the exercise runs.
void Navigator::leaveProgress()
{
    if (progress_ && progress_->isVisible())
        progress_->hide();
}

// Every drill's end: the answers of the drill are copied from the record's
// write-ahead log into its file, so that a copy of the file alone taken now
// holds them. A drill that ran to its end shows its summary first (with a
// record: the summary tells the forms due), and its route follows the
// summary's OK; a drill that was quit takes its route at once.
void Navigator::whenEnded(DrillWindow *drill, std::function<void()> route)
{
    connect(drill, &DrillWindow::finished, this, [this, drill, route = std::move(route)] {
        handOverAnswer();
        if (!record_) {
            route();
            return;
        }
        record_->checkpoint();
        const DrillWindow::FirstTries tries = drill->firstTries();
        if (!drill->ranToItsEnd() || tries.asked == 0) {
            route();
            return;
        }
        std::optional<DrillSummary::Due> due;
        if (record_->state() == record::ProgressRecord::State::Open) {
            const QDate today = QDate::currentDate();
            due = DrillSummary::Due{record_->dueCount(today), record_->dueCount(today.addDays(1))};
        }
        DrillSummary *summary = drillSummary();
        afterSummary_ = route;
        summary->present(drill->drilled(), tries.right, tries.asked, due);
        summary->bringToFront();
    });
}

void Navigator::dropSummary()
{
    afterSummary_ = {};
    if (drillSummary_)
        drillSummary_->hide();
}

DrillSummary *Navigator::drillSummary()
{
    if (drillSummary_)
        return drillSummary_.get();
    DrillSummary *summary = once(drillSummary_);
    connect(summary, &DrillSummary::closed, this, [this] {
        if (const std::function<void()> route = std::exchange(afterSummary_, {}))
            route();
    });
    return summary;
}

// The quiz leads back to the main window.
Probatio *Navigator::probatio()
{
    if (probatio_)
        return probatio_.get();
    Probatio *quiz = once(probatio_);
    connect(quiz, &Probatio::cancelled, this, &Navigator::backToMainMenu);
    reportAnswers(quiz);
    return quiz;
}

// The delay dialog leads back to the main window; its test window is made
// with it, placed over it.
DelayInterval *Navigator::delayInterval()
{
    if (delayInterval_)
        return delayInterval_.get();
    DelayInterval *dialog = once(delayInterval_);
    dummy();
    connect(dialog, &DelayInterval::closed, this, &Navigator::backToMainMenu);
    connect(dialog, &DelayInterval::testRequested, this,
            [this](qint64 steps) { dummy()->hold(steps, delayInterval_.get()); });
    return dialog;
}

Dummy *Navigator::dummy() { return once(dummy_); }

// The worksheet dialog stays beside the main window and keeps its choices;
// a sheet from the record reads the one the program keeps.
WorksheetDialog *Navigator::worksheetDialog()
{
    if (worksheetDialog_)
        return worksheetDialog_.get();
    WorksheetDialog *dialog = once(worksheetDialog_, record_);
    connect(dialog, &WorksheetDialog::closed, this, &Navigator::backToMainMenu);
    return dialog;
}

// Every judged answer is told on (answerJudged); one that was not merely
// shown gets its feedback window, which calls the running exercise back.
// The first answer of a window begins a question, also at a form missed
// just before in the window it replaces.
template <class W>
void Navigator::reportAnswers(W *exercise)
{
    auto first = std::make_shared<bool>(true);
    connect(exercise, &W::judged, this, [this, first, exercise](const record::JudgedAnswer &answer, const QString &note) {
        record::JudgedAnswer told = answer;
        told.newQuestion = std::exchange(*first, false);
        showFeedback(exercise, told, note);
    });
}

void Navigator::showFeedback(Exercise *exercise, const record::JudgedAnswer &answer, const QString &note)
{
    handOverAnswer();
    if (answer.shown) {
        emit answerJudged(answer);
        return;
    }
    // Told on once the feedback's pause is over, so that writing the record
    // never competes with drawing the feedback.
    feedbackAnswer_ = answer;
    if (answer.correct)
        bravo()->showFeedback(exercise);
    else
        wrong()->showFeedback(exercise, note);
}

void Navigator::handOverAnswer()
{
    if (!feedbackAnswer_)
        return;
    const record::JudgedAnswer answer = *feedbackAnswer_;
    feedbackAnswer_.reset();
    emit answerJudged(answer);
}

// The quiz is drawn again when a feedback window has gone.
void Navigator::connectFeedback(FeedbackWindow *window)
{
    connect(window, &FeedbackWindow::dismissed, this, [this] {
        handOverAnswer();
        if (probatio_)
            probatio_->feedbackDismissed();
    });
}

Bravo *Navigator::bravo()
{
    if (!bravo_)
        connectFeedback(once(bravo_));
    return bravo_.get();
}

Wrong *Navigator::wrong()
{
    if (!wrong_)
        connectFeedback(once(wrong_));
    return wrong_.get();
}

QWidget *Navigator::window(const char *design)
{
    const auto is = [design](const char *name) { return std::strcmp(design, name) == 0; };
    // Windows go by their designed names; an exercise of the navigator's
    // table names its own.
    if (is("MainMenu")) return mainMenu();
    if (is("About")) return about();
    if (is("Probatio")) return probatio();
    if (is("Bravo")) return bravo();
    if (is("Wrong")) return wrong();
    if (is("DelayInterval")) return delayInterval();
    if (is("Dummy")) return dummy();
    if (is("Progress")) return progress();
    if (is("WorksheetDialog")) return worksheetDialog();
    if (is("ReviewDrill")) return newReviewDrill();
    if (is("DrillSummary")) return drillSummary();
    for (size_t i = 0; i < WindowsRows; ++i)
        if (QWidget *w = exerciseWindows(WindowsTable[i].exercise)->window(design))
            return w;
    return nullptr;
}

QWidget *Navigator::created(const char *design) const
{
    for (const std::unique_ptr<ExerciseWindows> &windows : exerciseWindows_)
        if (QWidget *w = windows ? windows->created(design) : nullptr)
            return w;
    return nullptr;
}

bool Navigator::isCreated(const char *design) const
{
    const auto is = [design](const char *name) { return std::strcmp(design, name) == 0; };
    if (is("MainMenu")) return mainMenu_ != nullptr;
    if (is("About")) return about_ != nullptr;
    if (is("Probatio")) return probatio_ != nullptr;
    if (is("Bravo")) return bravo_ != nullptr;
    if (is("Wrong")) return wrong_ != nullptr;
    if (is("DelayInterval")) return delayInterval_ != nullptr;
    if (is("Dummy")) return dummy_ != nullptr;
    if (is("Progress")) return progress_ != nullptr;
    if (is("DrillSummary")) return drillSummary_ != nullptr;
    return created(design) != nullptr;
}
