#pragma once
// The help viewer's window: the help document in a text browser, opened at a
// topic (the section whose heading carries the anchor "topic-N"), with
// Contents, Back and Forward.

#include <QMainWindow>
#include <QString>

class QTextBrowser;

class HelpViewer : public QMainWindow {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget *parent = nullptr);

    // Shows `document` with the heading of `topic` at the top of the view;
    // false when the document cannot be read.
    bool showTopic(const QString &document, int topic);

    // The topic whose section is at the top of the view, or -1.
    int shownTopic() const;

    QTextBrowser *browser() const { return browser_; }

    static QString anchorFor(int topic);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void makeRoomBelow();

    QTextBrowser *browser_;
    QString document_;
};
