#pragma once
// The worksheet dialog (File > Print Worksheet…): what kind of sheet, which
// word or class, which cells are blank, the answer key, the number of forms
// of a mixed sheet and the seed; then "Print…" (the system's print dialog,
// which also prints to a PDF file) or "Save as PDF…". Laid out with Qt
// layouts in the program's look. Qt PrintSupport lives in the print module,
// loaded when the dialog is made, so the program's start never pays for it.

#include "base/dialog_window.h"
#include "worksheets/sheet_pages.h"
#include "worksheets/worksheet.h"

#include <QLibrary>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace record {
class ProgressRecord;
}

class WorksheetDialog : public DialogWindow {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 28;

    WorksheetDialog(AppContext &ctx, record::ProgressRecord *record);

    // The captions and lists in the interface language (kept choices).
    void applyTexts();

    // The sheet the controls describe, and where its key goes.
    worksheets::Request request() const;
    worksheets::Key keyPlacement() const;
    bool keyAsSecondFile() const;

    // Asks where to save (Qt's file dialog unless a test replaces it); an
    // empty answer saves nothing.
    void setFileChooser(std::function<QString(const QString &suggested)> choose) { chooseFile_ = std::move(choose); }
    // Says why a save failed (a message box unless a test replaces it).
    void setProblemReporter(std::function<void(const QString &)> report) { report_ = std::move(report); }

    // The commands of the buttons.
    bool saveAsPdf();
    void print();

    // Whether the print module was found and loaded.
    bool canPrint() const { return printSheet_ != nullptr; }

signals:
    void closed();

protected:
    void leaveCommand() override;
    void showEvent(QShowEvent *event) override;

private:
    void fillWords();
    void updateEnabled();
    std::optional<worksheets::Sheet> sheet();
    QString suggestedName() const;

    record::ProgressRecord *record_;
    QComboBox *kind_ = nullptr;
    QComboBox *word_ = nullptr;
    QComboBox *blanks_ = nullptr;
    QSpinBox *share_ = nullptr;
    QComboBox *key_ = nullptr;
    QSpinBox *count_ = nullptr;
    QLineEdit *seed_ = nullptr;
    QPushButton *print_ = nullptr;
    QPushButton *save_ = nullptr;
    QPushButton *close_ = nullptr;
    QList<QLabel *> labels_;
    uilanguage::Language textsLanguage_ = uilanguage::Language::English;

    QLibrary module_;
    using PrintSheet = int (*)(const worksheets::Sheet &, worksheets::Key, const QString &, QWidget *);
    PrintSheet printSheet_ = nullptr;
    std::function<QString(const QString &)> chooseFile_;
    std::function<void(const QString &)> report_;
};
