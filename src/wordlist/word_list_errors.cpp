/*
 * Builds a dialog once and refills it for each reading of a word list. The constructor lays out
 * the widgets without any wording; showRead puts in the texts of the chosen language and the
 * result, then brings the window to the front. What is copied is taken back from the widgets, so
 * it matches what was last shown.
 */
#include "wordlist/word_list_errors.h"

#include "wordlist/word_list.h"
#include "wordlist/word_list_texts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

WordListErrors::WordListErrors(QWidget *parent)
    : QDialog(parent), summary_(new QLabel(this)), lines_(new QPlainTextEdit(this)), copy_(new QPushButton(this)),
      close_(new QPushButton(this))
{
    setObjectName(QStringLiteral("WordListErrors"));
    summary_->setObjectName(QStringLiteral("WordListSummary"));
    summary_->setWordWrap(true);
    lines_->setObjectName(QStringLiteral("WordListLines"));
    lines_->setReadOnly(true);
    // Comes after setReadOnly, which sets interaction flags of its own; the keyboard flag allows
    // selecting without a mouse.
    lines_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lines_->setLineWrapMode(QPlainTextEdit::NoWrap);
    copy_->setObjectName(QStringLiteral("WordListCopy"));
    close_->setObjectName(QStringLiteral("WordListClose"));
    close_->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(copy_);
    buttons->addStretch();
    buttons->addWidget(close_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(lines_);
    layout->addLayout(buttons);
    resize(720, 320);
    connect(copy_, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(text()); });
    // Closing only hides the dialog, so the same object can be shown again.
    connect(close_, &QPushButton::clicked, this, &QDialog::hide);
}

void WordListErrors::showRead(const QString &path, const wordlist::FileRead &read, uilanguage::Language language)
{
    const wordlisttexts::Texts t = wordlisttexts::texts(language);
    setWindowTitle(t.title);
    copy_->setText(t.copy);
    close_->setText(t.close);
    lines_->setAccessibleName(t.title);
    QStringList lines;
    // A file refused whole leaves `lines` empty, which clears and hides the box left from an
    // earlier reading.
    if (!read.fileError.isEmpty()) {
        summary_->setText(read.fileError);
    } else {
        summary_->setText(wordlisttexts::summary(language, path, int(read.list.verbs.size()),
                                                 int(read.list.nouns.size()), int(read.list.errors.size())));
        for (const wordlist::LineError &e : read.list.errors)
            lines << t.line.arg(e.line).arg(e.message);
    }
    lines_->setPlainText(lines.join(u'\n'));
    lines_->setVisible(!lines.isEmpty());
    copy_->setVisible(!lines.isEmpty());
    show();
    raise();
    activateWindow();
    // Set at each showing, since a reused dialog may still have its focus on Copy, which can now
    // be hidden.
    close_->setFocus(Qt::OtherFocusReason);
}

QString WordListErrors::text() const
{
    // Ends in a line break either way: the summary alone, or the summary, a break and the refused
    // lines.
    return summary_->text() + (lines_->toPlainText().isEmpty() ? QString() : u'\n' + lines_->toPlainText()) + u'\n';
}
