/*
 * Passes control between the conjugation chooser, the tense/mood chooser and the drill window.
 * Signals from either chooser start a new drill, and when it ends, tenseDrillEnded_ decides which
 * chooser comes to the front. That flag is copied from the drill on its finished signal, which
 * therefore has to arrive before drillEnded reads it.
 */
#include "verbs/conjugation_windows.h"

#include "base/pointer.h"

namespace {
constexpr std::string_view TenseMoodChooserDesign = "TenseMoodChooser";
}

ConjugationWindows::ConjugationWindows(AppContext &context, ExerciseHost &host)
    : ChooserAndDrill(context, host, "ConjugationChoose", "Conjugation")
{
}

std::unique_ptr<ExerciseWindows> ConjugationWindows::make(AppContext &context, ExerciseHost &host)
{
    return std::make_unique<ConjugationWindows>(context, host);
}

// Opened from the main window, the chooser starts on its first class.
void ConjugationWindows::opened()
{
    chooser()->selectFirstRow();
}

QWidget *ConjugationWindows::window(std::string_view design)
{
    if (design == TenseMoodChooserDesign)
        return tenseMoodChooser();
    return ChooserAndDrill::window(design);
}

// Unlike window(), this does not build the tense/mood chooser: the result is null until something
// has asked for it.
QWidget *ConjugationWindows::created(std::string_view design) const
{
    if (design == TenseMoodChooserDesign)
        return tenseMoodChooser_.get();
    return ChooserAndDrill::created(design);
}

void ConjugationWindows::connectChooser(ConjugationChoose &chooser)
{
    QObject::connect(&chooser, &ConjugationChoose::drillChosen, &chooser,
                     [this](const QString &previous) { newDrill()->start(previous); });
    QObject::connect(&chooser, &ConjugationChoose::tenseMoodChooserChosen, &chooser,
                     [this] { tenseMoodChooser()->bringToFrontWithListFocus(); });
}

TenseMoodChooser *ConjugationWindows::tenseMoodChooser()
{
    // Built on first use and then kept, so its signals are connected once; connecting them on each
    // call would start several drills for one accepted tense.
    if (tenseMoodChooser_)
        return tenseMoodChooser_.get();
    tenseMoodChooser_ = std::make_unique<TenseMoodChooser>(ctx_);
    TenseMoodChooser *chooser = tenseMoodChooser_.get();
    host_.prepare(chooser);
    QObject::connect(chooser, &TenseMoodChooser::accepted, chooser, [this] { newDrill()->start(); });
    QObject::connect(chooser, &TenseMoodChooser::cancelled, chooser, [this] { leaveTenseMoodChooser(); });
    return chooser;
}

// A tense drill still open in front of the chooser ends with it.
void ConjugationWindows::leaveTenseMoodChooser()
{
    host_.dropSummary();
    // There may be no drill open, for instance when the chooser is cancelled before a tense was
    // accepted.
    if (Conjugation *open = drill())
        open->abandon();
    // Used without a null check because this runs from that chooser's own cancelled signal, so it
    // exists.
    tenseMoodChooser_->hide();
    chooser()->bringToFront();
    pointer::setArrow();
}

void ConjugationWindows::drillCreated(Conjugation &drill)
{
    // Cleared for each new drill, so that one which goes away without finishing does not leave the
    // previous drill's answer behind.
    tenseDrillEnded_ = false;
    QObject::connect(&drill, &Conjugation::finished, &drill,
                     [this, open = &drill] { tenseDrillEnded_ = open->endedInTenseDrill(); });
}

void ConjugationWindows::drillEnded()
{
    host_.refreshWordList();
    if (tenseDrillEnded_)
        tenseMoodChooser()->bringToFrontWithListFocus();
    else
        chooser()->bringToFront();
}
