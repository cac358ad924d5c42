/*
 * Creates the program's windows on demand and hands out plain pointers to them, while ownership
 * stays here. Eleven windows go through once() and live as long as the set. The three drills go
 * through fresh(), which replaces the previous one, and their QPointer slots turn null by
 * themselves when a drill is deleted elsewhere. The constructor enters the set in the shared
 * context, which each window receives in its own constructor.
 */
#include "app/window_set.h"

#include "feedback/bravo.h"
#include "options/delay_interval.h"
#include "options/dummy.h"
#include "feedback/wrong.h"
#include "nouns/declination.h"
#include "nouns/declination_choose.h"
#include "pronouns/pronoun_chooser.h"
#include "pronouns/pronoun_singular.h"
#include "quiz/probatio.h"
#include "app/about.h"
#include "app/main_menu.h"
#include "verbs/conjugation.h"
#include "verbs/conjugation_choose.h"
#include "verbs/tense_mood_chooser.h"

#include <cstring>

namespace {
// The slot is filled only after T's constructor returns, so that constructor must not ask for its
// own window: it would find the slot empty and start another.
template <class T>
T *once(std::unique_ptr<T> &slot, AppContext &ctx)
{
    if (!slot)
        slot = std::make_unique<T>(ctx);
    return slot.get();
}

template <class T>
T *fresh(QPointer<T> &slot, AppContext &ctx)
{
    if (slot) { // never deleted here: this may run inside the old window's own handler
        slot->hide();
        slot->deleteLater();
    }
    // From here the getters see only the new window; the old one lives on, hidden, until the event
    // loop deletes it.
    slot = new T(ctx);
    return slot.data();
}
} // namespace

WindowSet::WindowSet(AppContext &ctx) : ctx_(ctx)
{
    ctx_.windowSet = this;
}

// A QPointer does not own its window, so an open drill is deleted by hand, before the unique_ptr
// members go; a null one is harmless.
WindowSet::~WindowSet()
{
    delete conjugation_.data();
    delete declination_.data();
    delete pronounSingular_.data();
}

MainMenu *WindowSet::mainMenu() { return once(mainMenu_, ctx_); }
About *WindowSet::about() { return once(about_, ctx_); }
ConjugationChoose *WindowSet::conjugationChoose() { return once(conjugationChoose_, ctx_); }
TenseMoodChooser *WindowSet::tenseMoodChooser() { return once(tenseMoodChooser_, ctx_); }
DeclinationChoose *WindowSet::declinationChoose() { return once(declinationChoose_, ctx_); }
PronounChooser *WindowSet::pronounChooser() { return once(pronounChooser_, ctx_); }
Probatio *WindowSet::probatio() { return once(probatio_, ctx_); }
Bravo *WindowSet::bravo() { return once(bravo_, ctx_); }
Wrong *WindowSet::wrong() { return once(wrong_, ctx_); }
DelayInterval *WindowSet::delayInterval() { return once(delayInterval_, ctx_); }
Dummy *WindowSet::dummy() { return once(dummy_, ctx_); }

Conjugation *WindowSet::newConjugation() { return fresh(conjugation_, ctx_); }
Declination *WindowSet::newDeclination() { return fresh(declination_, ctx_); }
PronounSingular *WindowSet::newPronounSingular() { return fresh(pronounSingular_, ctx_); }

Conjugation *WindowSet::conjugation() const { return conjugation_.data(); }
Declination *WindowSet::declination() const { return declination_.data(); }
PronounSingular *WindowSet::pronounSingular() const { return pronounSingular_.data(); }

Exercise *WindowSet::exercise(const QString &kind)
{
    if (kind == QLatin1String("Conjugation"))
        return conjugation_.data();
    if (kind == QLatin1String("Declination"))
        return declination_.data();
    if (kind == QLatin1String("Pronouns"))
        return pronounSingular_.data();
    // Reads the slot instead of calling probatio(), so a look-up never creates the quiz window.
    if (kind == QLatin1String("Quiz"))
        return probatio_.get();
    return nullptr;
}

// Names are compared by content and case, and design must not be null. A drill turns false again
// once deleted; the other windows stay true.
bool WindowSet::isCreated(const char *design) const
{
    const auto is = [design](const char *name) { return std::strcmp(design, name) == 0; };
    if (is("MainMenu")) return mainMenu_ != nullptr;
    if (is("About")) return about_ != nullptr;
    if (is("ConjugationChoose")) return conjugationChoose_ != nullptr;
    if (is("TenseMoodChooser")) return tenseMoodChooser_ != nullptr;
    if (is("DeclinationChoose")) return declinationChoose_ != nullptr;
    if (is("PronounChooser")) return pronounChooser_ != nullptr;
    if (is("Probatio")) return probatio_ != nullptr;
    if (is("Bravo")) return bravo_ != nullptr;
    if (is("Wrong")) return wrong_ != nullptr;
    if (is("DelayInterval")) return delayInterval_ != nullptr;
    if (is("Dummy")) return dummy_ != nullptr;
    if (is("Conjugation")) return !conjugation_.isNull();
    if (is("Declination")) return !declination_.isNull();
    if (is("PronounSingular")) return !pronounSingular_.isNull();
    return false;
}
