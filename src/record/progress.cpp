#include "record/progress.h"
#include "record/progress_design.h"

#include "base/pause.h"
#include "record/progress_record.h"
#include "record/progress_texts.h"
#include "record/review_forms.h"
#include "wordlist/word_list.h"
#include "base/answer_comparison.h"
#include "base/exercise_table.h"
#include "base/pointer.h"
#include "base/program_state.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <algorithm>

namespace {

// The figures' columns.
enum Column {
    NameColumn,
    AnswersColumn,
    ShareColumn,
    DaysColumn,
    ColumnCount
};

// What a row of the figures holds besides its texts (in its name column,
// the days in its days column).
enum Role {
    DaysRole = Qt::UserRole, // QList<qint64> of fourteen days, oldest first
    ScaleRole,               // the most answers of one day in any row: the bars' full height
    ExerciseRole,            // the row's exercise, area and part, to practise it
    AreaRole,
    PartRole,
};

// Fourteen bars, one a day, today's last, on one scale for every row, so
// that a day of few answers shows a short bar beside a day of many. Drawn
// here with QPainter: a chart library would be one more dependency and
// cost start-up time for some hundred small rectangles.
class DaysDelegate : public QStyledItemDelegate {
public:
    static constexpr int BarWidth = 5;
    static constexpr int BarGap = 1;
    static constexpr int Margin = 4;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The background and the selection as the style draws them.
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        plain.text.clear();
        const QWidget *view = option.widget;
        QStyle *style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, view);
        const QList<qint64> days = index.data(DaysRole).value<QList<qint64>>();
        const qint64 most = index.data(ScaleRole).toLongLong();
        const QRect r = option.rect;
        const int base = r.bottom() - 2;
        const int room = r.height() - 5;
        painter->save();
        painter->setPen(Qt::NoPen);
        for (int d = 0; d < days.size(); ++d) {
            const int x = r.left() + Margin + d * (BarWidth + BarGap);
            // The day line, so that a day without answers is seen as one.
            painter->fillRect(QRect(x, base, BarWidth, 1), QColor(128, 128, 128));
            if (most <= 0 || days.at(d) <= 0)
                continue;
            const int h = std::max(1, int(room * days.at(d) / most));
            painter->fillRect(QRect(x, base - h + 1, BarWidth, h),
                              d == days.size() - 1 ? QColor(255, 255, 255) : QColor(255, 255, 0));
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return {2 * Margin + 14 * (BarWidth + BarGap), option.fontMetrics.height() + 4};
    }
};

// The figures' tree, always wholly open: no branch marks, the indentation
// tells the levels apart; a selected row is marked over its indentation too.
class FiguresView final : public QTreeView {
public:
    using QTreeView::QTreeView;

protected:
    void drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const override
    {
        if (selectionModel() && selectionModel()->isRowSelected(index.row(), index.parent()))
            painter->fillRect(rect, palette().brush(hasFocus() ? QPalette::Active : QPalette::Inactive,
                                                    QPalette::Highlight));
    }
};

// Enter on a view practises its current row; the key goes no further (to
// the window's default button, Close).
class EnterPractises final : public QObject {
public:
    EnterPractises(QAbstractItemView *view, std::function<void(const QModelIndex &)> practise)
        : QObject(view), view_(view), practise_(std::move(practise))
    {
        view->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        if (view_->currentIndex().isValid())
            practise_(view_->currentIndex());
        return true;
    }

private:
    QAbstractItemView *view_;
    std::function<void(const QModelIndex &)> practise_;
};

// The smallest size a text of the window is drawn in to fit its label.
constexpr double MinPoints = 6.5;

// A text that holds a path or the system's words, in a label of fixed size:
// its ampersands are shown as such (not taken for an accelerator), it is
// drawn smaller until it fits, and a path that still does not fit is
// shortened in the middle of its folder, the file's name kept whole.
// compose(path) makes the text around the path (or ignores it); the whole
// text stays the label's tool tip and accessible name.
void showFitted(DesignedLabel *label, const QFont &designed, const QString &path,
                const std::function<QString(const QString &)> &compose)
{
    const QString full = compose(path);
    const QRect box = label->contentsRect();
    const auto fits = [&box](const QFont &font, const QString &text) {
        const QRect needed = QFontMetrics(font).boundingRect(box, Qt::TextWordWrap, text);
        return needed.width() <= box.width() && needed.height() <= box.height();
    };
    QFont font = designed;
    while (!fits(font, full) && font.pointSizeF() > MinPoints)
        font.setPointSizeF(std::max(MinPoints, font.pointSizeF() - 0.5));
    QString text = full;
    if (!path.isEmpty()) {
        // First the folder goes, from its middle, then the name is shortened.
        const QFileInfo file(path);
        const QString folder = QDir::toNativeSeparators(file.path());
        const QString name = file.fileName();
        const QFontMetrics metrics(font);
        for (int room = metrics.horizontalAdvance(folder); !fits(font, text) && room > 0; room -= 8)
            text = compose(metrics.elidedText(folder, Qt::ElideMiddle, room) + QDir::separator() + name);
        for (int room = metrics.horizontalAdvance(name); !fits(font, text) && room > 0; room -= 8)
            text = compose(metrics.elidedText(name, Qt::ElideMiddle, room));
    }
    label->setFont(font);
    label->setCaption(QString(text).replace(QLatin1Char('&'), QLatin1String("&&")));
    label->setToolTip(full);
    label->setAccessibleName(full);
}

// The row of the figures whose exercise, area and part are `key`, or none.
QModelIndex rowOf(const QStandardItemModel *figures, const QVariantList &key, const QModelIndex &parent = {})
{
    for (int r = 0; r < figures->rowCount(parent); ++r) {
        const QModelIndex row = figures->index(r, NameColumn, parent);
        if (QVariantList{row.data(ExerciseRole), row.data(AreaRole), row.data(PartRole)} == key)
            return row;
        if (const QModelIndex below = rowOf(figures, key, row); below.isValid())
            return below;
    }
    return {};
}

} // namespace

Progress::Progress(AppContext &context, record::ProgressRecord &progress)
    : DialogWindow(context, progressDesign(), Leave::ByCommand),
      record_(progress),
      list_(new FiguresView(this)),
      figures_(new QStandardItemModel(0, ColumnCount, this)),
      wrong_(control<QListWidget>(QStringLiteral("MostWrongList"))),
      statusFont_(control<DesignedLabel>(QStringLiteral("ProgressStatus"))->font()),
      messageFont_(control<DesignedLabel>(QStringLiteral("ProgressMessage"))->font())
{
    setHelpTopic(16);
    // The figures: a row per exercise, its areas below it and their parts
    // below those, in columns whose heads a screen reader reads with each cell.
    list_->setObjectName(QStringLiteral("ProgressList"));
    list_->setModel(figures_);
    list_->setItemDelegateForColumn(DaysColumn, new DaysDelegate(list_));
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setAllColumnsShowFocus(true);
    list_->setUniformRowHeights(true);
    list_->setIndentation(14);
    list_->setRootIsDecorated(false);
    list_->setItemsExpandable(false);
    list_->setFocusPolicy(Qt::StrongFocus);
    QHeaderView *head = list_->header();
    head->setStretchLastSection(false);
    head->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    for (const int column : {AnswersColumn, ShareColumn, DaysColumn})
        head->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    head->setSectionsMovable(false);
    // The designed colours of the figures: light blue on dark blue.
    QPalette colours = list_->palette();
    colours.setColor(QPalette::Base, layout::colour(0x00800000));
    colours.setColor(QPalette::Text, layout::colour(0x00FFFF00));
    list_->setPalette(colours);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(layout::keepDesignedSize(control<QPushButton>(QStringLiteral("ProgressReview"))));
    buttons->addWidget(layout::keepDesignedSize(control<QPushButton>(QStringLiteral("ProgressExport"))));
    buttons->addWidget(layout::keepDesignedSize(control<DesignedLabel>(QStringLiteral("ProgressStatus"))), 1);
    buttons->addWidget(layout::keepDesignedSize(control<QPushButton>(QStringLiteral("ProgressClose"))));
    // The message is wrapped (and drawn smaller) at the window's width: its
    // one-line width, a long path in it, does not widen the window.
    control<DesignedLabel>(QStringLiteral("ProgressMessage"))->setMinimumWidth(1);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->addWidget(layout::keepDesignedSize(control<DesignedLabel>(QStringLiteral("ProgressTitle"))));
    column->addWidget(layout::keepDesignedSize(control<DesignedLabel>(QStringLiteral("ProgressMessage"))));
    column->addWidget(list_, 3);
    column->addWidget(layout::keepDesignedSize(control<DesignedLabel>(QStringLiteral("MostWrongHead"))));
    column->addWidget(layout::keepDesignedSize(wrong_), 1);
    column->addWidget(layout::keepDesignedSize(control<DesignedLabel>(QStringLiteral("DueLabel"))));
    column->addLayout(buttons);
    setTabOrder(list_, wrong_);
    setTabOrder(wrong_, control<QPushButton>(QStringLiteral("ProgressReview")));
    list_->setFocus(Qt::OtherFocusReason);

    connect(control<QPushButton>(QStringLiteral("ProgressReview")), &QPushButton::clicked, this,
            ctx.pause.unlessPaused([this] { emit reviewRequested(); }));
    connect(control<QPushButton>(QStringLiteral("ProgressExport")), &QPushButton::clicked, this,
            ctx.pause.unlessPaused([this] { exportAnswers(); }));
    connect(control<QPushButton>(QStringLiteral("ProgressClose")), &QPushButton::clicked, this,
            ctx.pause.unlessPaused([this] { leaveCommand(); }));
    control<QPushButton>(QStringLiteral("ProgressClose"))->setDefault(true);
    // (keys and clicks do not come through during a pause)
    new EnterPractises(list_, [this](const QModelIndex &index) { practiseFigure(index); });
    new EnterPractises(wrong_, [this](const QModelIndex &index) { practiseWrongForm(index.row()); });
    connect(list_, &QTreeView::doubleClicked, this, [this](const QModelIndex &index) { practiseFigure(index); });
    connect(wrong_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { practiseWrongForm(wrong_->row(item)); });
    // The record opens after the main window's first paint, and may be lost
    // later: the window follows it.
    connect(&record_, &record::ProgressRecord::opened, this, [this] { if (isVisible()) refresh(); });
    connect(&record_, &record::ProgressRecord::recordLost, this, [this] {
        if (isVisible())
            refresh();
    });
    connect(&record_, &record::ProgressRecord::answersDropped, this, [this] {
        if (isVisible())
            refresh();
    });
    connect(&record_, &record::ProgressRecord::exportProgress, this, [this](qint64 done, qint64 total) {
        if (!record_.exporting())
            return;
        const QString text = progresstexts::progressTexts(state.language()).exporting.arg(done).arg(total);
        showStatus(QString(), [text](const QString &) { return text; });
    });
    connect(&record_, &record::ProgressRecord::exportFinished, this, &Progress::exportEnded);
    connect(&record_, &record::ProgressRecord::dueFormsRead, this,
            [this](quint64 request, const QList<record::ReviewForm> &forms) {
                if (request == listRequest_)
                    showFormsNotInList(forms);
            });
    applyTexts(); // the figures are read when the window is shown
}

void Progress::applyTexts()
{
    const progresstexts::ProgressTexts t = progresstexts::progressTexts(state.language());
    setWindowTitle(t.title);
    const auto caption = [this](const char *name, const QString &text) {
        control<DesignedLabel>(QString::fromLatin1(name))->setCaption(text);
    };
    caption("ProgressTitle", t.title);
    caption("MostWrongHead", t.mostWrongHead);
    figures_->setHorizontalHeaderLabels({t.areaHead, t.answersHead, t.shareHead, t.daysHead});
    for (const int column : {AnswersColumn, ShareColumn})
        figures_->setHeaderData(column, Qt::Horizontal, int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
    const auto button = [this](const char *name, const QString &text) {
        QPushButton *b = control<QPushButton>(QString::fromLatin1(name));
        b->setText(text);
        b->setAccessibleName(layout::plainText(text));
    };
    button("ProgressReview", t.review);
    button("ProgressExport", record_.exporting() ? t.cancel : t.exportCsv);
    button("ProgressClose", t.close);
    list_->setAccessibleName(t.listName);
    wrong_->setAccessibleName(t.wrongListName);
}

void Progress::showProblem(const QString &text)
{
    problem_ = text;
    auto *message = control<DesignedLabel>(QStringLiteral("ProgressMessage"));
    showFitted(message, messageFont_, QString(), [text](const QString &) { return text; });
    message->setVisible(!text.isEmpty());
}

// `compose` makes the text from the path it is given (the whole or a
// shortened one); it is kept to fit the text again when the window is
// resized, so it holds copies of what it uses.
void Progress::showStatus(const QString &path, const std::function<QString(const QString &)> &compose)
{
    statusPath_ = path;
    statusText_ = compose;
    showFitted(control<DesignedLabel>(QStringLiteral("ProgressStatus")), statusFont_, path, compose);
}

// The status and the message are fitted to their labels again at their new size.
void Progress::resizeEvent(QResizeEvent *event)
{
    DialogWindow::resizeEvent(event);
    if (statusText_)
        showFitted(control<DesignedLabel>(QStringLiteral("ProgressStatus")), statusFont_, statusPath_, statusText_);
    if (!problem_.isEmpty())
        showProblem(problem_);
}

void Progress::refresh()
{
    applyTexts();
    const uilanguage::Language language = state.language();
    const progresstexts::ProgressTexts t = progresstexts::progressTexts(language);
    const bool macrons = state.showsMacrons();
    // The row that was current (the one practised last) stays current when
    // the figures are read again, so that the keyboard goes on from there.
    const QModelIndex was = list_->currentIndex().siblingAtColumn(NameColumn);
    const QVariantList current = {was.data(ExerciseRole), was.data(AreaRole), was.data(PartRole)};
    figures_->removeRows(0, figures_->rowCount());
    wrong_->clear();
    wrongForms_.clear();
    // What the status said (an export) belongs to the last showing.
    showStatus(QString(), [](const QString &) { return QString(); });
    auto *due = control<DesignedLabel>(QStringLiteral("DueLabel"));

    using State = record::ProgressRecord::State;
    const State s = record_.state();
    const bool open = s == State::Open;
    control<QPushButton>(QStringLiteral("ProgressExport"))->setEnabled(open);
    if (!open) {
        due->setCaption(QString());
        showProblem(s == State::Opening ? t.opening
                    : record_.wasLost() ? t.lost.arg(record_.reason())
                    : s == State::NotOpened
                        ? progresstexts::problemText(record::Problem::NotOpened, QString(), language)
                        : progresstexts::problemText(record_.problem(), record_.reason(), language));
        return;
    }

    const record::ProgressFigures figures = record_.figures();
    showProblem(figures.areas.isEmpty() ? t.noAnswers : QString());
    qint64 mostOfADay = 0;
    for (const record::AreaTally &row : figures.areas)
        for (const qint64 count : row.tally.lastDays)
            mostOfADay = std::max(mostOfADay, count);
    // The last exercise's and area's rows, which the next areas and parts go under.
    QStandardItem *parents[2] = {nullptr, nullptr};
    for (const record::AreaTally &row : progresstexts::inChooserOrder(figures.areas)) {
        const int level = row.area == 0 ? 0 : row.part == 0 ? 1
                                                            : 2;
        const QString name = progresstexts::areaName(row.exercise, row.area, row.part, language);
        const QList<qint64> days(row.tally.lastDays.begin(), row.tally.lastDays.end());
        const QString perDay = progresstexts::daysText(days, language);
        const exercises::Entry *exercise = exercises::find(row.exercise);
        const bool practised = row.exercise == record::Review || (exercise && exercise->reviewed);
        QList<QStandardItem *> cells;
        for (int c = 0; c < ColumnCount; ++c) {
            auto *cell = new QStandardItem;
            cell->setToolTip(perDay);
            cells << cell;
        }
        QStandardItem *nameCell = cells[NameColumn];
        nameCell->setText(name);
        if (level == 0) {
            QFont bold = list_->font();
            bold.setBold(true);
            nameCell->setFont(bold);
        }
        nameCell->setData(row.exercise, ExerciseRole);
        nameCell->setData(row.area, AreaRole);
        nameCell->setData(row.part, PartRole);
        nameCell->setData(progresstexts::rowDescription(name, row.tally.answers, row.tally.firstTryShare(), language)
                              + QStringLiteral("; ") + perDay
                              + (practised ? QStringLiteral("; ") + t.practise : QString()),
                          Qt::AccessibleTextRole);
        cells[AnswersColumn]->setText(row.tally.answers == 0 ? progresstexts::NoFigure
                                                             : QString::number(row.tally.answers));
        if (row.tally.answers > 0)
            cells[ShareColumn]->setText(progresstexts::shareText(row.tally.firstTryShare()));
        for (const int c : {AnswersColumn, ShareColumn})
            cells[c]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cells[DaysColumn]->setData(QVariant::fromValue(days), DaysRole);
        cells[DaysColumn]->setData(mostOfADay, ScaleRole);
        cells[DaysColumn]->setData(perDay, Qt::AccessibleTextRole);
        QStandardItem *parent = level == 0 ? nullptr : parents[level - 1];
        if (parent)
            parent->appendRow(cells);
        else
            figures_->appendRow(cells);
        if (level < 2)
            parents[level] = nameCell;
        if (level == 0)
            parents[1] = nullptr;
    }
    list_->expandAll();
    for (const record::WrongForm &form : figures.mostWrong) {
        const int first = record::itemNumbers(form.item).first;
        const QString name = reviewforms::formName(form.origin, first, form.form, language);
        // A pronoun's lemma is its group's title, whose colon is punctuation
        // ("Pronomina Personalia: ego"), not a length mark.
        const QString lemma = progresstexts::wrongFormLemma(form.origin, form.lemma, macrons);
        const QString line = progresstexts::wrongFormLine(form.wrong, lemma, name);
        auto *item = new QListWidgetItem(line, wrong_);
        item->setData(Qt::AccessibleTextRole, line + QStringLiteral("; ") + t.practise);
        wrongForms_.append(form);
    }
    if (figures.mostWrong.isEmpty() && !figures.areas.isEmpty())
        new QListWidgetItem(t.noneWrong, wrong_);
    due->setCaption(t.due.arg(figures.due));
    if (const QString aside = record_.setAsidePath(); !aside.isEmpty())
        showStatus(QDir::toNativeSeparators(aside), [t](const QString &path) { return t.setAside.arg(path); });
    else if (const qint64 dropped = record_.droppedAnswers(); dropped > 0)
        showStatus(QString(), [t, dropped](const QString &) { return t.dropped.arg(dropped); });
    else
        listRequest_ = record_.requestDueListForms(); // the status says it when they come
    if (figures_->rowCount() > 0) {
        const QModelIndex row = was.isValid() ? rowOf(figures_, current) : QModelIndex();
        list_->setCurrentIndex(row.isValid() ? row : figures_->index(0, NameColumn));
        list_->scrollTo(list_->currentIndex());
    }
}

void Progress::practiseFigure(const QModelIndex &index)
{
    const QModelIndex row = index.siblingAtColumn(NameColumn);
    if (!row.data(ExerciseRole).isValid())
        return;
    const QString exercise = row.data(ExerciseRole).toString();
    if (exercise == record::Review) {
        practise({});
        return;
    }
    const exercises::Entry *entry = exercises::find(exercise);
    if (!entry || !entry->reviewed) {
        const QString text = progresstexts::progressTexts(state.language()).notPractised.arg(row.data().toString());
        showStatus(QString(), [text](const QString &) { return text; });
        return;
    }
    record::Practice practice;
    practice.origin = exercise;
    practice.area = row.data(AreaRole).toInt();
    practice.part = row.data(PartRole).toInt();
    practise(practice);
}

void Progress::practiseWrongForm(int row)
{
    if (row < 0 || row >= wrongForms_.size())
        return;
    const record::WrongForm &form = wrongForms_.at(row);
    record::Practice practice;
    practice.origin = form.origin;
    practice.item = form.item;
    practice.form = form.form;
    practice.lemma = form.lemma;
    practice.expected = form.expected;
    practise(practice);
}

// The review of `practice`, or the status line's word that it has nothing to ask.
void Progress::practise(const record::Practice &practice)
{
    if (record_.state() != record::ProgressRecord::State::Open)
        return;
    const bool nothing = practice.everyDueForm() ? record_.dueCount() == 0 : record_.practiceForms(practice).isEmpty();
    if (nothing) {
        const QString text =
            practice.everyDueForm()
                ? progresstexts::reviewTexts(state.language()).nothingDue
                : progresstexts::progressTexts(state.language())
                      .nothingToPractise.arg(progresstexts::practiceName(practice, state.language(), state.showsMacrons()));
        showStatus(QString(), [text](const QString &) { return text; });
        return;
    }
    emit practiceRequested(practice);
}

// The due forms the review passes over because their words left the
// teacher's list, in the status line unless something else came there
// first. The list is read as the review reads it (also with "Use Word
// List" off), and only when a due form belongs to a list word.
void Progress::showFormsNotInList(const QList<record::ReviewForm> &due)
{
    if (due.isEmpty() || !control<DesignedLabel>(QStringLiteral("ProgressStatus"))->text().isEmpty())
        return;
    wordlist::refresh(state.wordList, true);
    const qint64 notAsked = reviewforms::formsNotInList(due, state.wordList);
    if (notAsked > 0) {
        const uilanguage::Language language = state.language();
        showStatus(QString(), [language, notAsked](const QString &) {
            return progresstexts::notInListNote(notAsked, language);
        });
    }
}

QString Progress::exportPath() const
{
    return QDir(record_.folder()).absoluteFilePath(QStringLiteral("quintaro-progress.csv"));
}

void Progress::exportAnswers()
{
    if (record_.exporting()) {
        record_.cancelExport();
        return;
    }
    exportingTo_ = exportPath();
    record_.startExport(exportingTo_);
    applyTexts();
}

void Progress::exportEnded(bool saved, const QString &error)
{
    const progresstexts::ProgressTexts t = progresstexts::progressTexts(state.language());
    const QString path = exportingTo_;
    applyTexts();
    if (!saved && error.isEmpty())
        showStatus(QString(), [t](const QString &) { return t.exportCancelled; });
    else if (saved)
        showStatus(QDir::toNativeSeparators(path), [t](const QString &shown) { return t.exported.arg(shown); });
    else
        showStatus(QDir::toNativeSeparators(path),
                   [t, error](const QString &shown) { return t.exportFailed.arg(shown, error); });
}

void Progress::showEvent(QShowEvent *event)
{
    DialogWindow::showEvent(event);
    pointer::setArrow();
    refresh();
}

void Progress::leaveCommand()
{
    record_.cancelExport();
    hide();
    emit closed();
}
