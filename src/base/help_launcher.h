#pragma once
// Opens the help document at a topic number (0 is the contents) in the help
// viewer program, which runs on its own.

#include "base/help_document.h"

#include <QString>
#include <QStringList>

class QWidget;

class HelpLauncher {
public:
    virtual ~HelpLauncher() = default;
    // `from` is the window asking, for placing a failure message.
    virtual void showTopic(int topic, QWidget *from) = 0;
};

// Starts quintaro-help detached with an argument list (never through a
// shell); the viewer shows its own document, so only the topic is passed, and
// a viewer already open for the user and display takes it over. When the
// viewer or the document cannot be found or started, a message box says so
// and the program carries on.
class ViewerLauncher final : public HelpLauncher {
public:
    // By default the viewer beside the program and the document in the data
    // directory, which is the one the viewer shows (the launcher only checks
    // that it is there); a test may name others.
    explicit ViewerLauncher(QString viewer = {}, QString document = {})
        : viewer_(std::move(viewer)), document_(std::move(document)) {}

    void showTopic(int topic, QWidget *from) override;

    // The help opens in the interface language `*uiLanguage` names (kept by
    // the program, read at each F1); without it, in English.
    void followLanguage(const QString *uiLanguage) { uiLanguage_ = uiLanguage; }

    // The viewer's arguments for a topic, in the document of an interface language.
    static QStringList arguments(int topic, uilanguage::Language language = uilanguage::Language::English);

private:
    QString viewer_;
    QString document_;
    const QString *uiLanguage_ = nullptr;
};
