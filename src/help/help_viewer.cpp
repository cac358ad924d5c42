/*
 * Shows one help document in a text browser and moves through it by numbered anchors. showTopic
 * turns a number into an anchor to scroll to, and shownTopic reads the number back from the text
 * at the top of the view. Clicked links go through follow. Both ways of moving need makeRoomBelow
 * to have padded the document's end before they scroll.
 */
#include "help/help_viewer.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeySequence>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QToolBar>
#include <QUrl>

namespace {
// Used both to write anchor names and to read them back, so the two directions stay in step.
const QString TopicPrefix = QStringLiteral("topic-");

// The topic anchor among the named anchors of a block, or -1.
int topicOfBlock(const QTextBlock &block)
{
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        for (const QString &name : fragment.charFormat().anchorNames()) {
            if (name.startsWith(TopicPrefix)) {
                bool ok = false;
                // The rest of the name must be a whole number: "topic-12" gives 12, while
                // "topic-x" leaves ok false and the search goes on.
                const int topic = name.mid(TopicPrefix.size()).toInt(&ok);
                if (ok)
                    return topic;
            }
        }
    }
    return -1;
}
} // namespace

HelpViewer::HelpViewer(const QString &document, QWidget *parent)
    : QMainWindow(parent), browser_(new QTextBrowser(this)), document_(QFileInfo(document).absoluteFilePath())
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Quintaro Help"));
    browser_->setObjectName(QStringLiteral("HelpText"));
    // With this off the browser only emits anchorClicked and leaves the loading to follow.
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpViewer::follow);
    browser_->setAccessibleName(QStringLiteral("Help text"));
    setCentralWidget(browser_);
    resize(660, 720);

    QToolBar *bar = addToolBar(QStringLiteral("Navigation"));
    bar->setObjectName(QStringLiteral("Navigation"));
    bar->setMovable(false);
    QAction *contents = bar->addAction(QStringLiteral("&Contents"));
    contents->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
    connect(contents, &QAction::triggered, this, [this] { showTopic(0); });
    QAction *back = bar->addAction(QStringLiteral("&Back"));
    back->setShortcut(QKeySequence::Back);
    back->setEnabled(false);
    connect(back, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    QAction *forward = bar->addAction(QStringLiteral("&Forward"));
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    connect(forward, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    bar->addSeparator();
    QAction *larger = bar->addAction(QStringLiteral("&Larger"));
    larger->setShortcut(QKeySequence::ZoomIn);
    connect(larger, &QAction::triggered, this, [this] { browser_->zoomIn(2); });
    QAction *smaller = bar->addAction(QStringLiteral("&Smaller"));
    smaller->setShortcut(QKeySequence::ZoomOut);
    connect(smaller, &QAction::triggered, this, [this] { browser_->zoomOut(2); });

    auto *close = new QAction(this);
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence::Close});
    connect(close, &QAction::triggered, this, &QWidget::close);
    // The action is on no bar or menu; adding it to the window is what makes its shortcuts work.
    addAction(close);

    // Following a link within the document keeps its heading at the top too.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] { makeRoomBelow(); });
}

QString HelpViewer::anchorFor(int topic)
{
    return TopicPrefix + QString::number(topic);
}

bool HelpViewer::showTopic(int topic)
{
    // setSource returns no result, so the file is tested first, and a failure leaves the view
    // unchanged.
    const QFileInfo file(document_);
    if (!file.isFile() || !file.isReadable())
        return false;
    QUrl url = QUrl::fromLocalFile(document_);
    url.setFragment(anchorFor(topic));
    browser_->setSource(url);
    makeRoomBelow();
    // Scrolled after the room is made, since the view cannot go past the end of the document.
    browser_->scrollToAnchor(anchorFor(topic));
    return true;
}

void HelpViewer::follow(const QUrl &link)
{
    // A bare "#topic-5" becomes the full address of the open document with that fragment.
    const QUrl target = browser_->source().resolved(link);
    if (!target.isLocalFile()) {
        QDesktopServices::openUrl(target);
        return;
    }
    // The fragment is dropped so that a link to any section compares equal to the plain document.
    if (target.adjusted(QUrl::RemoveFragment) != QUrl::fromLocalFile(document_))
        return; // not this document
    browser_->setSource(target);
    browser_->scrollToAnchor(target.fragment());
}

// Room after the last section, so that every topic, the last ones too, can
// start at the top of the view.
void HelpViewer::makeRoomBelow()
{
    QTextFrame *root = browser_->document()->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    const qreal room = browser_->viewport()->height();
    // A new frame format lays the document out again, so an unchanged height is left alone.
    if (format.bottomMargin() != room) {
        format.setBottomMargin(room);
        root->setFrameFormat(format);
    }
}

void HelpViewer::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    makeRoomBelow();
}

int HelpViewer::shownTopic() const
{
    const QTextCursor top = browser_->cursorForPosition(QPoint(4, 4));
    // The top line may be in the middle of a section, away from its heading, so the search walks
    // back to the nearest block with a topic anchor. Above the first topic it runs out of blocks.
    for (QTextBlock block = top.block(); block.isValid(); block = block.previous()) {
        const int topic = topicOfBlock(block);
        if (topic >= 0)
            return topic;
    }
    return -1;
}
