/*
 * Gives window tests a program whose pauses take no time, and helpers that type, answer and clean
 * up. answer() goes through typeText() and ends in settle(), so queued feedback steps have run
 * when it returns.
 */
#include "support/test_app.h"

#include "base/pointer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

TestApp::TestApp()
{
    state.delayFactor = 0;
}

TestApp::~TestApp()
{
    pointer::setArrow();
}

namespace testing {

void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128 && c.isPrint())
            QTest::keyClicks(widget, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void answer(const QString &text)
{
    QWidget *target = QApplication::focusWidget();
    QVERIFY2(target, "nothing has the keyboard");
    typeText(target, text);
    QTest::keyClick(target, Qt::Key_Return);
    settle();
}

void removeSettingsFile()
{
    QDir here = QDir::current();
    if (QFileInfo(here.filePath(QStringLiteral("quintaro.ini"))).isDir()) {
        QDir(here.filePath(QStringLiteral("quintaro.ini"))).removeRecursively();
    } else {
        QFile file(here.filePath(QStringLiteral("quintaro.ini")));
        // Write permission comes first, because some platforms refuse to delete a read-only file.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        file.remove();
    }
}

void settle()
{
    // Five rounds, since an event handled in one round may post another or call deleteLater().
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace testing
