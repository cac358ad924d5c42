#include "app/main_menu.h"
#include "app/main_menu_design.h"

#include "base/judged_answer.h"
#include "base/pause.h"
#include "base/sound_player.h"
#include "base/extra_settings.h"
#include "base/help_launcher.h"
#include "base/layout_builder.h"
#include "app/main_menu_texts.h"
#include "wordlist/word_list.h"
#include "wordlist/word_list_texts.h"
#include "base/pointer.h"
#include "base/program_state.h"
#include "base/settings_file.h"
#include "worksheets/worksheet_texts.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

namespace {

// The File menu's entry for worksheets (not part of the designed menus).
constexpr const char *WorksheetEntry = "FileWorksheet";

} // namespace

// Turns a member function into a slot that buttons and menu entries can share. The return type is
// deduced, so this definition has to stand above the constructor and buildMenus, which call it.
auto MainMenu::command(void (MainMenu::*run)())
{
    return ctx.pause.unlessPaused([this, run] { (this->*run)(); });
}

MainMenu::MainMenu(AppContext &context) : QMainWindow(nullptr), ctx(context), folder_(QDir::currentPath())
{
    client_ = new QWidget(this);
    setCentralWidget(client_);
    // Built before the menus, so the window's font is set once, not re-resolved through every menu.
    layout::build(this, client_, mainMenuDesign());
    buildMenus();
    client_->installEventFilter(this);
    installEventFilter(this);

    reportSaveFailure_ = [this](const QString &message) {
        QMessageBox::warning(this, QStringLiteral("Quintaro"), message);
    };

    const auto button = [this](const char *name, void (MainMenu::*run)()) {
        connect(layout::control<QPushButton>(client_, name), &QPushButton::clicked, this, command(run));
    };
    button("DeclensionButton", &MainMenu::openDeclension);
    button("ConjugationButton", &MainMenu::openConjugation);
    button("PronounButton", &MainMenu::openPronouns);
    button("QuizButton", &MainMenu::openQuiz);
    button("ExitButton", &MainMenu::exitSaving);
    connect(layout::control<PictureControl>(client_, "Reader"), &PictureControl::clicked, this,
            ctx.pause.unlessPaused([this] { openAbout(false); }));

    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, [this] { ctx.help.showTopic(0, this); });

    // Start-up.
    adjustSize();
    layout::centreOnScreen(this);
    loadSettings(ctx.state);
    loadExtraSettings(ctx.state);
    updateOptionMarks();
    setLanguageMark(ctx.state.language());
    applyInterfaceTexts();
    for (const char *name : {"SpanishLang", "FrenchLang", "ItalianLang", "NorwegianLang"})
        layout::control<QAction>(this, name)->setEnabled(false);
    if (ctx.state.soundOn == -1) // after the first paint: the window never waits for the sound
        QTimer::singleShot(0, this, [this] { ctx.sound.play(StartupSound); });
    pointer::setArrow();
}

// The object name is the key for later lookups by layout::control and setCaption; the text may
// change with the language, the name must not. The menu owns the action.
QAction *MainMenu::entry(QMenu *menu, const char *name, const char *designedText)
{
    QAction *action = menu->addAction(QString::fromUtf8(designedText));
    action->setObjectName(QString::fromUtf8(name));
    return action;
}

void MainMenu::buildMenus()
{
    const auto menu = [this](QMenu *parent, const char *name, const char *text) {
        QMenu *m = parent ? parent->addMenu(QString::fromUtf8(text)) : menuBar()->addMenu(QString::fromUtf8(text));
        m->setObjectName(QString::fromUtf8(name));
        m->menuAction()->setObjectName(QString::fromUtf8(name) + QStringLiteral("Entry"));
        return m;
    };
    const auto separator = [](QMenu *m, const char *name) { m->addSeparator()->setObjectName(QString::fromUtf8(name)); };

    QMenu *file = menu(nullptr, "FileChoices", "&File");
    connect(entry(file, "FileDecl", "&Declensions"), &QAction::triggered, this, command(&MainMenu::openDeclension));
    connect(entry(file, "FileConj", "&Conjugations"), &QAction::triggered, this, command(&MainMenu::openConjugation));
    connect(entry(file, "FilePron", "&Pronouns"), &QAction::triggered, this, command(&MainMenu::openPronouns));
    connect(entry(file, "FileAdj", "&Adjectives"), &QAction::triggered, this, command(&MainMenu::openAdjectives));
    QAction *worksheet = file->addAction(worksheets::menuEntryText(uilanguage::Language::English));
    worksheet->setObjectName(QString::fromLatin1(WorksheetEntry));
    connect(worksheet, &QAction::triggered, this, command(&MainMenu::openWorksheet));
    separator(file, "Line1");
    connect(entry(file, "FileExit", "E&xit"), &QAction::triggered, this, command(&MainMenu::exitAtOnce));

    QMenu *options = menu(nullptr, "MainOptions", "&Options");
    // A check mark that an entry set on its own during a pause is taken back.
    const auto uncheck = [](QAction *a) { return [a] { a->setChecked(!a->isChecked()); }; };
    QAction *vowel = entry(options, "VowelLengthVal", "Show &Vowel Length");
    vowel->setCheckable(true);
    connect(vowel, &QAction::triggered, this, ctx.pause.unlessPaused([this] { toggleVowelLength(); }, uncheck(vowel)));
    QAction *macrons = options->addAction(mainmenutexts::macronEntryDesigned());
    macrons->setObjectName(QString::fromLatin1(mainmenutexts::MacronEntry));
    macrons->setCheckable(true);
    connect(macrons, &QAction::triggered, this, ctx.pause.unlessPaused([this] { toggleMacronLetters(); }, uncheck(macrons)));
    QAction *sound = entry(options, "SoundStatus", "&Sound Effects");
    sound->setCheckable(true);
    connect(sound, &QAction::triggered, this, ctx.pause.unlessPaused([this] { toggleSound(); }, uncheck(sound)));
    separator(options, "line33");
    connect(entry(options, "SetDelay", "Set &Delay Interval"), &QAction::triggered, this,
            command(&MainMenu::openDelayDialog));
    separator(options, "line34");
    QMenu *languages = menu(options, "LangSelection", "&Language");
    // clang-format off
    using uilanguage::Language;
    const struct { const char *name, *text; std::optional<Language> language; } langs[] = {
        {"EnglishLang", "&English", Language::English}, {"FrenchLang", "&French", Language::French},
        {"GermanLang", "&German", Language::German},    {"ItalianLang", "&Italian", Language::Italian},
        {"LatinLang", "&Latin", Language::Latin},       {"NorwegianLang", "&Norwegian", std::nullopt},
        {"SpanishLang", "&Spanish", std::nullopt},
    };
    // clang-format on
    for (const auto &l : langs) {
        QAction *a = entry(languages, l.name, l.text);
        a->setCheckable(true);
        if (l.language) { // Norwegian and Spanish have no command; they stay disabled
            const Language language = *l.language;
            connect(a, &QAction::triggered, this,
                    ctx.pause.unlessPaused([this, language] { selectLanguage(language); }, uncheck(a)));
        }
    }

    // A teacher's word list: the file, and whether the drills draw from it.
    separator(options, "WordListLine");
    QAction *listFile = options->addAction(wordlisttexts::texts(uilanguage::Language::English).fileEntry);
    listFile->setObjectName(QString::fromLatin1(wordlisttexts::FileEntry));
    connect(listFile, &QAction::triggered, this, command(&MainMenu::chooseWordList));
    QAction *useList = options->addAction(wordlisttexts::texts(uilanguage::Language::English).useEntry);
    useList->setObjectName(QString::fromLatin1(wordlisttexts::UseEntry));
    useList->setCheckable(true);
    connect(useList, &QAction::triggered, this, ctx.pause.unlessPaused([this] { toggleWordList(); }, uncheck(useList)));


    QAction *progress = menuBar()->addAction(mainmenutexts::progressEntryDesigned());
    progress->setObjectName(QString::fromLatin1(mainmenutexts::ProgressEntry));
    connect(progress, &QAction::triggered, this, command(&MainMenu::openProgress));

    QMenu *help = menu(nullptr, "MainHelp", "&Help = F1");
    connect(entry(help, "HELPME", "&Help = F1"), &QAction::triggered, this,
            ctx.pause.unlessPaused([this] { ctx.help.showTopic(0, this); }));
    connect(entry(help, "MainABout", "&About"), &QAction::triggered, this,
            ctx.pause.unlessPaused([this] { openAbout(true); }));
}

// show() undoes the hide() of leaveFor. When the window becomes active, eventFilter also restores
// the arrow pointer.
void MainMenu::bringToFront()
{
    show();
    raise();
    activateWindow();
}

// Tries menus, actions, labels and buttons in that order, since each kind sets its text by a
// different call. An unknown name ends the program, so every control name in the caption table
// must exist in this window.
void MainMenu::setCaption(const char *control, const QString &text)
{
    const QString name = QString::fromUtf8(control);
    if (auto *menu = findChild<QMenu *>(name))
        menu->setTitle(text);
    else if (auto *action = findChild<QAction *>(name))
        action->setText(text);
    else if (auto *label = client_->findChild<DesignedLabel *>(name))
        label->setCaption(text);
    else if (auto *button = client_->findChild<QAbstractButton *>(name))
        button->setText(text);
    else
        qFatal("main window has no control %s", control);
}

void MainMenu::applyInterfaceTexts()
{
    const uilanguage::Language language = ctx.state.language();
    const auto captions = mainmenutexts::captionsFor(language);
    for (const auto &caption : captions)
        setCaption(caption.control, caption.text);
    if (!captions.empty())
        textsLanguage_ = language;
    if (const std::optional<QString> text = mainmenutexts::macronEntryText(language))
        setCaption(mainmenutexts::MacronEntry, *text);
    if (const std::optional<QString> text = mainmenutexts::progressEntryText(language))
        setCaption(mainmenutexts::ProgressEntry, *text);
    setCaption(WorksheetEntry, worksheets::menuEntryText(language));
    const wordlisttexts::Texts listTexts = wordlisttexts::texts(language);
    setCaption(wordlisttexts::FileEntry, listTexts.fileEntry);
    setCaption(wordlisttexts::UseEntry, listTexts.useEntry);
}

void MainMenu::updateOptionMarks()
{
    layout::control<QAction>(this, "VowelLengthVal")->setChecked(ctx.state.vowelLengthFlag != 0);
    layout::control<QAction>(this, "SoundStatus")->setChecked(ctx.state.soundOn == -1);
    layout::control<QAction>(this, mainmenutexts::MacronEntry)->setChecked(ctx.state.macronLetters);
    QAction *useList = layout::control<QAction>(this, wordlisttexts::UseEntry);
    useList->setChecked(ctx.state.wordList.inUse);
    useList->setEnabled(!ctx.state.wordList.path.isEmpty());
}

void MainMenu::setLanguageMark(uilanguage::Language language)
{
    // At start-up: the entry that matches the language, or none.
    using uilanguage::Language;
    // clang-format off
    const struct { const char *name; Language language; } marks[] = {
        {"EnglishLang", Language::English}, {"LatinLang", Language::Latin},   {"FrenchLang", Language::French},
        {"ItalianLang", Language::Italian}, {"GermanLang", Language::German}, {"SpanishLang", Language::Spanish},
    };
    // clang-format on
    for (const auto &m : marks)
        layout::control<QAction>(this, m.name)->setChecked(language == m.language);
    layout::control<QAction>(this, "NorwegianLang")->setChecked(false);
}

void MainMenu::selectLanguage(uilanguage::Language language)
{
    using uilanguage::Language;
    ctx.state.uiLanguage = uilanguage::settingValue(language);
    const struct {
        const char *name;
        Language language;
    } choosable[] = {
        {"EnglishLang", Language::English},
        {"FrenchLang", Language::French},
        {"GermanLang", Language::German},
        {"ItalianLang", Language::Italian},
        {"LatinLang", Language::Latin},
    };
    // The Spanish and Norwegian marks are not touched.
    for (const auto &c : choosable)
        layout::control<QAction>(this, c.name)->setChecked(language == c.language);
    applyInterfaceTexts();
}

void MainMenu::toggleVowelLength()
{
    qint16 &flag = ctx.state.vowelLengthFlag;
    if (flag == 1)
        flag = 0;
    else if (flag == 0)
        flag = 1;
    updateOptionMarks();
}

void MainMenu::toggleMacronLetters()
{
    ctx.state.macronLetters = !ctx.state.macronLetters;
    updateOptionMarks();
}

void MainMenu::chooseWordList()
{
    const wordlisttexts::Texts texts = wordlisttexts::texts(ctx.state.language());
    const QString path = chooseWordListFile_ ? chooseWordListFile_()
                                             : QFileDialog::getOpenFileName(this, texts.chooseTitle, QString(), texts.fileFilter);
    if (path.isEmpty())
        return;
    WordListState &list = ctx.state.wordList;
    list.path = path;
    list.inUse = true;
    const wordlist::FileRead read = wordlist::readFile(path);
    wordlist::store(list, path, read);
    updateOptionMarks();
    emit wordListRead(path, read);
}

void MainMenu::toggleWordList()
{
    WordListState &list = ctx.state.wordList;
    list.inUse = !list.inUse && !list.path.isEmpty();
    updateOptionMarks();
}

void MainMenu::toggleSound()
{
    qint16 &sound = ctx.state.soundOn;
    if (sound == -1) {
        sound = 0;
    } else if (sound == 0) {
        sound = -1;
        ctx.sound.play(StartupSound);
    }
    updateOptionMarks();
}

void MainMenu::leaveForExercise()
{
    ProgramState &s = ctx.state;
    pointer::setBusy();
    s.lengthMark = s.vowelLengthFlag == 1 ? QStringLiteral(":") : QString();
    hide();
}

void MainMenu::openDeclension()
{
    emit exerciseRequested(record::Declension);
}

void MainMenu::openAdjectives()
{
    emit exerciseRequested(record::Adjectives);
}

void MainMenu::openConjugation()
{
    emit exerciseRequested(record::Conjugation);
}

void MainMenu::openPronouns()
{
    emit exerciseRequested(record::Pronouns);
}

// The navigator opens the quiz without leaveFor(), so the busy pointer is set here, and
// ExerciseKind and LengthMark are not touched on this path.
void MainMenu::openQuiz()
{
    pointer::setBusy();
    emit quizRequested();
}

void MainMenu::openDelayDialog()
{
    pointer::setBusy();
    emit delayDialogRequested();
}

void MainMenu::openProgress()
{
    pointer::setBusy();
    emit progressRequested();
}

void MainMenu::openWorksheet()
{
    pointer::setBusy();
    emit worksheetRequested();
}

void MainMenu::openAbout(bool busyPointer)
{
    if (busyPointer)
        pointer::setBusy();
    emit aboutRequested();
}

void MainMenu::exitSaving()
{
    const auto report = [this](const QString &fileName, const safefile::Result &saved) {
        const QString path = QDir::toNativeSeparators(QDir(folder_).absoluteFilePath(fileName));
        reportSaveFailure_(mainmenutexts::saveFailureMessage(textsLanguage_, path, saved));
    };
    if (const safefile::Result saved = saveSettings(ctx.state); !saved.ok())
        report(settingsfile::FileName, saved);
    if (const safefile::Result saved = saveExtraSettings(ctx.state); !saved.ok())
        report(extrasettings::FileName, saved);
    exitAtOnce();
}

void MainMenu::exitAtOnce()
{
    // Lets programEnding out once, however many exit commands follow.
    if (ending_)
        return;
    ending_ = true;
    emit programEnding();
}

void MainMenu::closeEvent(QCloseEvent *event)
{
    // The close box ends the program like the Exit button.
    event->accept();
    // After File > Exit a late close event must not save, as that command ends without saving.
    if (!ending_)
        exitSaving();
}

bool MainMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == client_ && event->type() == QEvent::Paint) {
        ctx.state.tenseMode = 0;
        pointer::setArrow();
    } else if (watched == this && (event->type() == QEvent::WindowActivate || event->type() == QEvent::FocusIn)) {
        pointer::setArrow();
    }
    return QMainWindow::eventFilter(watched, event);
}
