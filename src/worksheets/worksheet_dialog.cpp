/*
 * Lets the user describe a worksheet, then prints it or saves it as PDF. The word box's entries
 * carry two numbers in a QPoint and the other boxes are read by their row, so the order of the
 * translated lists matters. A change of kind refills the words and sets which controls are
 * enabled. Printing and saving both go through sheet(), which reads the controls with request(),
 * shows the seed it used, adds the record's forms where asked for, and gives nothing when no sheet
 * can be made.
 */
#include "worksheets/worksheet_dialog.h"

#include "base/data_files.h"
#include "base/pause.h"
#include "base/judged_answer.h"
#include "base/pointer.h"
#include "base/program_state.h"
#include "base/safe_file.h"
#include "nouns/declension_texts.h"
#include "nouns/noun_paradigms.h"
#include "pronouns/pronoun_drill.h"
#include "pronouns/pronoun_texts.h"
#include "record/progress_record.h"
#include "verbs/grammar_labels.h"
#include "verbs/verb_lexicon.h"
#include "wordlist/word_list_texts.h"
#include "wordlist/word_list.h"
#include "worksheets/worksheet_record.h"
#include "worksheets/worksheet_texts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

using worksheets::DialogKind;

const layout::Window Design{
    .name = "WorksheetDialog",
    .border = layout::Border::Sizable,
};

// The word choice's entries carry the request's two numbers. A word of the
// teacher's word list carries its class and its line negated, so that it is
// never taken for the built-in word of the same numbers.
QVariant numbers(int first, int second = 0)
{
    // QPoint compares by value inside a QVariant, so findData() in fillWords() can find an entry
    // again by its numbers after a refill.
    return QVariant::fromValue(QPoint(first, second));
}

QVariant listNumbers(int wordClass, int line)
{
    return numbers(wordClass, -line);
}

// The mixed sheet's source that is the word list, after all, verbs, nouns, pronouns.
constexpr int ListSource = 4;

} // namespace

// Controls and connections come first, then the print library, and the texts last: applyTexts()
// needs the labels and buttons, and its updateEnabled() reads printSheet_ to decide on the print
// button. The record may be null; sheet() checks it before use.
WorksheetDialog::WorksheetDialog(AppContext &context, record::ProgressRecord *record)
    : DialogWindow(context, Design, Leave::ByCommand), record_(record)
{
    setHelpTopic(HelpTopic);
    kind_ = new QComboBox(this);
    kind_->setObjectName(QStringLiteral("WorksheetKind"));
    word_ = new QComboBox(this);
    word_->setObjectName(QStringLiteral("WorksheetWord"));
    blanks_ = new QComboBox(this);
    blanks_->setObjectName(QStringLiteral("WorksheetBlanks"));
    share_ = new QSpinBox(this);
    share_->setObjectName(QStringLiteral("WorksheetShare"));
    share_->setRange(0, 100);
    share_->setValue(50);
    share_->setSuffix(QStringLiteral(" %"));
    key_ = new QComboBox(this);
    key_->setObjectName(QStringLiteral("WorksheetKey"));
    count_ = new QSpinBox(this);
    count_->setObjectName(QStringLiteral("WorksheetCount"));
    count_->setRange(1, 500);
    count_->setValue(20);
    seed_ = new QLineEdit(this);
    seed_->setObjectName(QStringLiteral("WorksheetSeed"));
    // At most nine digits, so the largest seed, 999999999, fits the 32 bits that toUInt() reads in
    // request(). An empty field is allowed too and stands for a fresh seed.
    seed_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), seed_));
    seed_->setText(QString::number(worksheets::freshSeed()));

    auto *form = new QFormLayout;
    const auto row = [this, form](QWidget *field) {
        auto *label = new QLabel(this);
        label->setBuddy(field);
        labels_ << label;
        form->addRow(label, field);
    };
    // This order becomes the order of labels_, and applyTexts() hands out its captions by
    // position. A new field needs its caption at the same place there.
    for (QWidget *field : {static_cast<QWidget *>(kind_), static_cast<QWidget *>(word_),
                           static_cast<QWidget *>(blanks_), static_cast<QWidget *>(share_),
                           static_cast<QWidget *>(key_), static_cast<QWidget *>(count_),
                           static_cast<QWidget *>(seed_)})
        row(field);

    print_ = new QPushButton(this);
    print_->setObjectName(QStringLiteral("WorksheetPrint"));
    save_ = new QPushButton(this);
    save_->setObjectName(QStringLiteral("WorksheetSave"));
    close_ = new QPushButton(this);
    close_->setObjectName(QStringLiteral("WorksheetClose"));
    print_->setDefault(true);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(print_, QDialogButtonBox::AcceptRole);
    buttons->addButton(save_, QDialogButtonBox::ActionRole);
    buttons->addButton(close_, QDialogButtonBox::RejectRole);

    auto *whole = new QVBoxLayout(this);
    whole->addLayout(form);
    whole->addWidget(buttons);
    // The window follows its layout's size hint, so it adapts when a change of language or kind
    // brings longer or shorter texts.
    whole->setSizeConstraint(QLayout::SetFixedSize);

    // The words come first, because updateEnabled() looks at how many entries the word box holds.
    connect(kind_, &QComboBox::currentIndexChanged, this, [this] {
        fillWords();
        updateEnabled();
    });
    connect(blanks_, &QComboBox::currentIndexChanged, this, [this] { updateEnabled(); });
    connect(print_, &QPushButton::clicked, this, ctx.pause.unlessPaused([this] { print(); }));
    connect(save_, &QPushButton::clicked, this, ctx.pause.unlessPaused([this] { saveAsPdf(); }));
    connect(close_, &QPushButton::clicked, this, [this] { leaveCommand(); });

    // Qt PrintSupport, only now that a worksheet may be printed.
    const QString module = datafiles::companionModule(QStringLiteral("quintaro-print"));
    // Without the module, or when the function can't be resolved, printSheet_ stays null and the
    // print button is disabled, while saving as PDF still works. The compiler can't check the
    // cast: the PrintSheet type and the library's function must change together.
    if (!module.isEmpty()) {
        module_.setFileName(module);
        printSheet_ = reinterpret_cast<PrintSheet>(module_.resolve("quintaroPrintSheet"));
    }
    applyTexts();
}

void WorksheetDialog::applyTexts()
{
    const uilanguage::Language language = state.language();
    const worksheets::DialogTexts t = worksheets::dialogTexts(language);
    setWindowTitle(t.title);
    const QString captions[] = {t.kind, t.word, t.blanks, t.share, t.key, t.count, t.seed};
    for (qsizetype i = 0; i < labels_.size(); ++i) {
        labels_[i]->setText(captions[i]);
        // A screen reader names each control by its label, without the colon.
        QString name = captions[i];
        name.remove(QLatin1Char('&'));
        if (name.endsWith(QLatin1Char(':')))
            name.chop(1);
        labels_[i]->buddy()->setAccessibleName(name);
    }
    // Replaces the entries and keeps the chosen row. A box not yet filled has row -1, which
    // becomes 0, so its first entry is chosen.
    const auto fill = [](QComboBox *box, const QStringList &entries) {
        const int at = std::max(0, box->currentIndex());
        // Without the blocker, clearing kind_ would set its row to -1 and run fillWords() halfway
        // through, losing the chosen word. The refill is done once, at the end of applyTexts().
        const QSignalBlocker quiet(box);
        box->clear();
        box->addItems(entries);
        box->setCurrentIndex(std::min(at, int(entries.size()) - 1));
    };
    fill(kind_, t.kinds);
    fill(blanks_, t.blankModes);
    fill(key_, t.keyModes);
    print_->setText(t.print);
    save_->setText(t.save);
    close_->setText(t.close);
    for (QPushButton *b : {print_, save_, close_}) {
        QString name = b->text();
        b->setAccessibleName(name.remove(QLatin1Char('&')));
    }
    textsLanguage_ = language;
    fillWords();
    updateEnabled();
}

// Refills the word box for the chosen kind. The old choice is noted before clear() and looked up
// again at the end, so callers may run this whenever the language, the marks or the word list may
// have changed.
void WorksheetDialog::fillWords()
{
    const uilanguage::Language language = state.language();
    const QString mark = state.vowelLengthFlag == 1 ? QStringLiteral(":") : QString();
    const bool macrons = state.showsMacrons();
    const auto shown = [&](const QString &form) { return answers::shown(form, macrons); };
    const int at = word_->currentIndex();
    const QVariant before = word_->currentData();
    // The teacher's word list, when the drills draw from it.
    const bool listed = state.wordList.inUse;
    const QString listName = wordlisttexts::texts(language).title;
    word_->clear();
    switch (DialogKind(kind_->currentIndex())) {
    case DialogKind::Verb: {
        // The infinitives are composed in a state of their own, so that walking through the verbs
        // leaves the current verbs of the running drill alone.
        ProgramState scratch;
        scratch.uiLanguage = state.uiLanguage;
        scratch.lengthMark = mark;
        for (int conjugation = 1; conjugation <= 7; ++conjugation) {
            const QString title = conjugationTitle(language, conjugation);
            // A class whose count is 0 still gets one entry. Conjugations 6 and 7 are composed
            // without setEntry() and carry entry 0, where 1 to 5 carry their real entry.
            for (int entry = 1; entry <= std::max(1, verbs::verbCount(conjugation)); ++entry) {
                verbs::VerbChoice choice;
                if (conjugation <= 5)
                    choice.setEntry(conjugation, entry);
                verbs::setCurrentVerbs(scratch, choice);
                const QString infinitive = shown(scratch.verbs.currentVerb[conjugation].infinitive);
                word_->addItem(title.isEmpty() ? infinitive : infinitive + QStringLiteral(" (") + title + u')',
                               numbers(conjugation, conjugation <= 5 ? entry : 0));
            }
        }
        // The word list's verbs after the built-in ones, in the list's order.
        if (listed) {
            word_->insertSeparator(word_->count());
            for (const ListVerb &verb : state.wordList.verbs) {
                QString infinitive;
                wordlist::verbForms(verb, mark, &infinitive);
                word_->addItem(shown(infinitive) + QStringLiteral(" (") + conjugationTitle(language, verb.conjugation)
                                   + QStringLiteral(", ") + listName + u')',
                               listNumbers(verb.conjugation, verb.line));
            }
        }
        break;
    }
    case DialogKind::Tense:
        for (int tense = 1; tense <= VerbState::Tenses; ++tense)
            word_->addItem(tenseTitle(language, tense), numbers(tense));
        break;
    case DialogKind::Noun: {
        // A language without texts of its own names the nouns in English.
        const uilanguage::Language nounLanguage =
            uilanguage::languageOf(uilanguage::columnOrEnglish(language));
        // The classes are listed in the order classAtPosition() gives, but an entry carries the
        // class number, not its position in the box.
        for (int position = 0; position < nouns::ChooserEntryCount; ++position) {
            const int nounClass = nouns::classAtPosition(position);
            for (int entry = 1; entry <= nouns::nounCount(nounClass); ++entry) {
                const nouns::ComposedNoun noun = nouns::composeNoun(nounClass, entry, nounLanguage, mark);
                QString heading = noun.heading;
                if (heading.endsWith(u':'))
                    heading.chop(1);
                word_->addItem(shown(noun.forms[0]) + QStringLiteral(" (") + heading + u')', numbers(nounClass, entry));
            }
        }
        if (listed) {
            word_->insertSeparator(word_->count());
            for (const ListNoun &listNoun : state.wordList.nouns) {
                const nouns::ComposedNoun noun = nouns::composeListNoun(listNoun, nounLanguage, mark);
                QString heading = noun.heading;
                if (heading.endsWith(u':'))
                    heading.chop(1);
                word_->addItem(shown(noun.forms[0]) + QStringLiteral(" (") + heading + QStringLiteral(", ") + listName
                                   + u')',
                               listNumbers(listNoun.nounClass, listNoun.line));
            }
        }
        break;
    }
    case DialogKind::Pronouns: {
        const QStringList groups = pronountexts::chooser(language).groups;
        // value() gives an empty text instead of failing when the list has no name for a group.
        for (int group = 1; group <= PronounGroupCount; ++group)
            word_->addItem(groups.value(group - 1), numbers(group));
        break;
    }
    case DialogKind::Mixed: {
        const QStringList sources = worksheets::dialogTexts(language).exercises;
        // The number carried is the row in the list of exercises, from 0 for all of them to 3 for
        // pronouns. request() uses it as an index into its own sources, which must keep the same
        // order.
        for (int source = 0; source < sources.size(); ++source)
            word_->addItem(sources.at(source), numbers(source));
        // The list is offered as a source only when it holds at least one verb or noun to draw
        // from.
        if (listed && !(state.wordList.verbs.isEmpty() && state.wordList.nouns.isEmpty()))
            word_->addItem(listName, numbers(ListSource));
        break;
    }
    // These kinds leave no word to choose, so the box stays empty and updateEnabled() disables it.
    case DialogKind::Nouns:
    case DialogKind::MixedFromRecord: break;
    }
    // The same choice when only the language or the marks changed.
    const int again = word_->findData(before);
    // The same numbers win, then the same row, then the first entry. A word that moved from row 20
    // to 24 is found at 24; one that is gone leaves row 20 chosen if the box still reaches that
    // far.
    word_->setCurrentIndex(again >= 0 ? again : (at >= 0 && at < word_->count() ? at : 0));
}

// A mixed sheet is described by its number of forms, the other kinds by their blanks, so the two
// groups of controls are never enabled together. Row 2 of blanks_ is the random share, the one
// mode that uses the percentage.
void WorksheetDialog::updateEnabled()
{
    const auto kind = DialogKind(kind_->currentIndex());
    const bool mixed = kind == DialogKind::Mixed || kind == DialogKind::MixedFromRecord;
    word_->setEnabled(word_->count() > 0);
    blanks_->setEnabled(!mixed);
    share_->setEnabled(!mixed && blanks_->currentIndex() == 2);
    count_->setEnabled(mixed);
    print_->setEnabled(printSheet_ != nullptr);
}

// Reads the controls without changing them. With an empty seed field each call therefore draws
// another seed, which is why sheet() calls this once and writes the seed back. An empty word box
// gives the numbers 0 and 0.
worksheets::Request WorksheetDialog::request() const
{
    worksheets::Request r;
    const auto kind = DialogKind(kind_->currentIndex());
    const QPoint chosen = word_->currentData().toPoint();
    r.first = chosen.x();
    r.second = chosen.y();
    // For a verb or noun the negative line marks a list word; for a mixed sheet it is the source
    // number 4.
    const bool listed = (kind == DialogKind::Verb || kind == DialogKind::Noun) ? chosen.y() < 0
                        : kind == DialogKind::Mixed                            ? chosen.x() == ListSource
                                                                               : false;
    if (listed) {
        r.words = state.wordList;
        r.words.inUse = true;
        r.second = std::abs(chosen.y());
    }
    switch (kind) {
    case DialogKind::Verb: r.kind = worksheets::Kind::Verb; break;
    case DialogKind::Tense: r.kind = worksheets::Kind::Tense; break;
    case DialogKind::Noun: r.kind = worksheets::Kind::Noun; break;
    case DialogKind::Nouns: r.kind = worksheets::Kind::Nouns; break;
    case DialogKind::Pronouns: r.kind = worksheets::Kind::Pronouns; break;
    case DialogKind::Mixed:
    case DialogKind::MixedFromRecord: {
        r.kind = worksheets::Kind::Mixed;
        static const QStringList sources[] = {{}, {record::Conjugation}, {record::Declension}, {record::Pronouns}};
        // Source 0 leaves the exercises empty, which means all three; source 2 gives the
        // declensions alone. With the word list as source they stay empty as well, and r.words
        // says where the forms come from.
        if (kind == DialogKind::Mixed && !listed)
            r.exercises = sources[std::clamp(r.first, 0, 3)];
        // For a mixed sheet the first number was a source, not a class, so both go back to the
        // defaults of Request.
        r.first = 1;
        r.second = 0;
        break;
    }
    }
    r.blanks = blanks_->currentIndex() == 1   ? worksheets::Blanks::Alternate
               : blanks_->currentIndex() == 2 ? worksheets::Blanks::Share
                                              : worksheets::Blanks::All;
    r.share = share_->value();
    r.count = count_->value();
    r.seed = seed_->text().isEmpty() ? worksheets::freshSeed() : seed_->text().toUInt();
    r.language = state.language();
    // The same mark and macrons as in fillWords(), so that the sheet writes a word as the box
    // shows it.
    r.lengthMark = state.vowelLengthFlag == 1 ? QStringLiteral(":") : QString();
    r.macrons = state.showsMacrons();
    return r;
}

worksheets::Key WorksheetDialog::keyPlacement() const
{
    // A key in a second file counts as None here: the sheet itself must not hold the answers, and
    // the caller asks keyAsSecondFile() for the rest.
    return key_->currentIndex() == 1 ? worksheets::Key::AfterSheet : worksheets::Key::None;
}

bool WorksheetDialog::keyAsSecondFile() const
{
    return key_->currentIndex() == 2;
}

// Makes the sheet for both commands, or nothing when the record is needed but not open or when
// problem() objects. build() takes only sound requests, so the check has to come after the
// record's forms are added.
std::optional<worksheets::Sheet> WorksheetDialog::sheet()
{
    worksheets::Request r = request();
    if (seed_->text().isEmpty())
        seed_->setText(QString::number(r.seed)); // shown, so the key can be made again
    if (DialogKind(kind_->currentIndex()) == DialogKind::MixedFromRecord) {
        if (!record_ || record_->state() != record::ProgressRecord::State::Open) {
            if (report_)
                report_(worksheets::dialogTexts(state.language()).noRecord);
            else
                QMessageBox::information(this, windowTitle(), worksheets::dialogTexts(state.language()).noRecord);
            return std::nullopt;
        }
        r.firstForms = worksheets::recordForms(*record_, QDate::currentDate());
    }
    if (!worksheets::problem(r).isEmpty())
        return std::nullopt;
    return worksheets::build(r);
}

QString WorksheetDialog::suggestedName() const
{
    QString name = worksheets::build(request()).title.toLower();
    // Each run of other characters becomes one hyphen: "Noun Declensions" is suggested as
    // "noun-declensions.pdf" in the current folder.
    name.replace(QRegularExpression(QStringLiteral("[^\\w]+")), QStringLiteral("-"));
    return QDir::current().filePath(name + QStringLiteral(".pdf"));
}

// True only when each file was written; a cancelled file dialog, no sheet or a failed save gives
// false. The sheet is made after the file is chosen, so cancelling leaves an empty seed field
// empty.
bool WorksheetDialog::saveAsPdf()
{
    const worksheets::DialogTexts t = worksheets::dialogTexts(state.language());
    const QString file = chooseFile_ ? chooseFile_(suggestedName())
                                     : QFileDialog::getSaveFileName(this, t.title, suggestedName(),
                                                                    t.pdfFiles + QStringLiteral(" (*.pdf)"));
    if (file.isEmpty())
        return false;
    const std::optional<worksheets::Sheet> made = sheet();
    if (!made)
        return false;
    pointer::setBusy();
    // The PDFs are complete in memory before the first is written. The key is made from the same
    // Sheet, not from a second build, so its answers match the blanks on paper.
    QList<std::pair<QString, QByteArray>> files{{file, worksheets::pdf(*made, keyPlacement())}};
    if (keyAsSecondFile()) {
        QString keyFile = file;
        const qsizetype dot = keyFile.lastIndexOf(QLatin1Char('.'));
        // The suffix goes before the extension, "verb.pdf" giving "verb-key.pdf". A dot that
        // belongs to a folder doesn't count: for "a.b/verb" the last dot lies before the last
        // slash, so the suffix is appended, "a.b/verb-key".
        keyFile.insert(dot > keyFile.lastIndexOf(QLatin1Char('/')) ? dot : keyFile.size(), t.keySuffix);
        files.append({keyFile, worksheets::pdf(*made, worksheets::Key::Only)});
    }
    pointer::setArrow();
    for (const auto &[path, bytes] : files) {
        const safefile::Result saved = safefile::saveFileSafely(path, bytes);
        if (!saved.ok()) {
            // One arg() call with both values fills the places in a single pass, so a "%2" within
            // the path is left as it is.
            const QString message = t.saveFailed.arg(path, saved.error);
            if (report_)
                report_(message);
            else
                QMessageBox::warning(this, windowTitle(), message);
            return false;
        }
    }
    return true;
}

void WorksheetDialog::print()
{
    if (!printSheet_)
        return;
    const std::optional<worksheets::Sheet> made = sheet();
    if (!made)
        return;
    // An empty suffix tells the print function that no second file is wanted.
    printSheet_(*made, keyPlacement(), keyAsSecondFile() ? worksheets::dialogTexts(state.language()).keySuffix : QString(),
                this);
}

// Only hides the dialog and reports it, so the choices are still there if it is shown again.
void WorksheetDialog::leaveCommand()
{
    hide();
    emit closed();
}

// The dialog may be shown again after the settings changed. Both branches refill the words, since
// applyTexts() ends with fillWords() too.
void WorksheetDialog::showEvent(QShowEvent *event)
{
    if (textsLanguage_ != state.language())
        applyTexts();
    else
        fillWords(); // the marks may have changed
    DialogWindow::showEvent(event);
    pointer::setArrow();
}
