#pragma once
// The window that tells what was read of the word list and which lines were
// refused, one line each ("line 4: a noun without a gender ..."), in a text
// box that can be selected and copied. It opens no other window.

#include "base/interface_language.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace wordlist {
struct FileRead;
}

class WordListErrors : public QDialog {
    Q_OBJECT
public:
    explicit WordListErrors(QWidget *parent = nullptr);

    // Shows what reading `path` gave, in `language`.
    void showRead(const QString &path, const wordlist::FileRead &read, uilanguage::Language language);

    QString text() const;

private:
    QLabel *summary_;
    QPlainTextEdit *lines_;
    QPushButton *copy_;
    QPushButton *close_;
};
