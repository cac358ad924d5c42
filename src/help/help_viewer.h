#pragma once
// The help viewer's window: the help document in a text browser, opened at a
// topic (the section whose heading carries the anchor "topic-N"), with
// Contents, Back and Forward. It shows its one document and nothing else:
// links within it are followed, links to outside addresses go to the
// browser, and links to any other local file are not opened.

#include <QMainWindow>
#include <QString>

class QUrl;

class QTextBrowser;

class HelpViewer : public QMainWindow {
    Q_OBJECT
public:
    explicit HelpViewer(const QString &document, QWidget *parent = nullptr);

    // Shows the document with the heading of `topic` at the top of the view
    // (the contents when the document has no such topic); false when the
    // document cannot be read.
    bool showTopic(int topic);

    // The topic whose section is at the top of the view, or -1.
    int shownTopic() const;

    QTextBrowser *browser() const { return browser_; }

    static QString anchorFor(int topic);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void makeRoomBelow();
    void follow(const QUrl &link);

    QTextBrowser *browser_;
    QString document_;
};
