#pragma once
// The main window: the four exercises, the options, help and the about
// window. It loads the settings at start-up and is the only way out of the
// program. Its commands say through signals which window is asked for; the
// navigator opens it.

#include "base/app_context.h"
#include "base/interface_language.h"

#include <QMainWindow>
#include <functional>

class QAction;
class QMenu;

namespace wordlist {
struct FileRead;
}

class MainMenu : public QMainWindow {
    Q_OBJECT
public:
    // Runs the start-up sequence: centre, load the settings, check marks,
    // captions, disabled language entries, the start-up sound.
    explicit MainMenu(AppContext &ctx);

    void applyInterfaceTexts();
    // Shown again, in front, with the keyboard (a chooser's or the quiz's way back).
    void bringToFront();
    // Opening an exercise's first window: the busy pointer, the lengthMark
    // of the vowel-length option set, this window hidden.
    void leaveForExercise();

    // The commands, as the buttons and menu entries run them.
    void openDeclension();
    void openConjugation();
    void openPronouns();
    void openAdjectives();
    void openQuiz();
    void openDelayDialog();
    void openProgress();
    void openWorksheet();
    void openAbout(bool busyPointer);
    void toggleVowelLength();
    void toggleMacronLetters();
    void toggleSound();
    // Options > Word List…: a file dialog, then the list is read and used.
    void chooseWordList();
    // Options > Use Word List (only once a list was chosen).
    void toggleWordList();
    // What the Word List… entry asks for instead of a file dialog (tests).
    void setWordListFileChooser(std::function<QString()> choose) { chooseWordListFile_ = std::move(choose); }
    void selectLanguage(uilanguage::Language language);
    void exitSaving();   // Exit button: save, then end
    void exitAtOnce();   // File > Exit: end without saving

    // How a failed save is reported before the program ends (a message box
    // unless a test replaces it).
    void setSaveFailureReporter(std::function<void(const QString &)> report) { reportSaveFailure_ = std::move(report); }

    static inline const QString StartupSound = QStringLiteral("quintar2.wav");

signals:
    // The program ends now; main() quits the event loop on it.
    void programEnding();
    // The commands that open another window.
    // An exercise's first window, by the exercise's record name.
    void exerciseRequested(const QString &exercise);
    void quizRequested();
    void delayDialogRequested();
    void aboutRequested();
    void progressRequested(); // the pupil's record
    void worksheetRequested(); // File > Print Worksheet…
    // A word list was chosen and read: what came of it, for the window that shows it.
    void wordListRead(const QString &path, const wordlist::FileRead &read);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    QAction *entry(QMenu *menu, const char *name, const char *designedText);
    void setCaption(const char *control, const QString &text);
    void updateOptionMarks();
    void setLanguageMark(uilanguage::Language language);
    // A command of a button or menu entry, dropped while a pause runs.
    auto command(void (MainMenu::*run)());

    AppContext &ctx;
    QWidget *client_ = nullptr;
    std::function<void(const QString &)> reportSaveFailure_;
    std::function<QString()> chooseWordListFile_;
    // The language whose captions the window shows (Other: the designed ones).
    uilanguage::Language textsLanguage_ = uilanguage::Language::Other;
    bool ending_ = false;
    // The working folder at start-up: the settings' place, named also when
    // the folder has been removed since.
    QString folder_;
};
