#pragma once
// The program's windows. Most are created once, on first use, and afterwards
// only hidden and shown; the three drill windows are created afresh for each
// drill (newConjugation() ...) and deleted when the drill ends.

#include "base/app_context.h"

#include <QPointer>
#include <QString>
#include <memory>

class MainMenu;
class About;
class ConjugationChoose;
class TenseMoodChooser;
class Conjugation;
class DeclinationChoose;
class Declination;
class PronounChooser;
class PronounSingular;
class Probatio;
class Bravo;
class Wrong;
class DelayInterval;
class Dummy;
class Exercise;
class QWidget;

class WindowSet {
public:
    explicit WindowSet(AppContext &ctx);
    ~WindowSet();
    WindowSet(const WindowSet &) = delete;
    WindowSet &operator=(const WindowSet &) = delete;

    MainMenu *mainMenu();
    About *about();
    ConjugationChoose *conjugationChoose();
    TenseMoodChooser *tenseMoodChooser();
    DeclinationChoose *declinationChoose();
    PronounChooser *pronounChooser();
    Probatio *probatio();
    Bravo *bravo();
    Wrong *wrong();
    DelayInterval *delayInterval();
    Dummy *dummy();

    // A fresh drill window; one that is still open is deleted first.
    Conjugation *newConjugation();
    Declination *newDeclination();
    PronounSingular *newPronounSingular();
    // The open drill window, or nullptr.
    Conjugation *conjugation() const;
    Declination *declination() const;
    PronounSingular *pronounSingular() const;

    // The running exercise named by an ExerciseKind, or nullptr.
    Exercise *exercise(const QString &kind);
    // Whether a window of that design name has been created (for tests).
    bool isCreated(const char *design) const;

private:
    AppContext &ctx_;
    std::unique_ptr<MainMenu> mainMenu_;
    std::unique_ptr<About> about_;
    std::unique_ptr<ConjugationChoose> conjugationChoose_;
    std::unique_ptr<TenseMoodChooser> tenseMoodChooser_;
    std::unique_ptr<DeclinationChoose> declinationChoose_;
    std::unique_ptr<PronounChooser> pronounChooser_;
    std::unique_ptr<Probatio> probatio_;
    std::unique_ptr<Bravo> bravo_;
    std::unique_ptr<Wrong> wrong_;
    std::unique_ptr<DelayInterval> delayInterval_;
    std::unique_ptr<Dummy> dummy_;
    QPointer<Conjugation> conjugation_;
    QPointer<Declination> declination_;
    QPointer<PronounSingular> pronounSingular_;
};
