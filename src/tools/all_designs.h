#pragma once
// Every designed window of the program, in the designer's order: for the
// screenshot tool and the layout tests.

#include "feedback/bravo_design.h"
#include "options/delay_interval_design.h"
#include "options/dummy_design.h"
#include "feedback/wrong_design.h"
#include "nouns/declension_choose_design.h"
#include "nouns/declension_design.h"
#include "pronouns/pronoun_chooser_design.h"
#include "pronouns/pronoun_singular_design.h"
#include "quiz/probatio_design.h"
#include "record/drill_summary_design.h"
#include "record/progress_design.h"
#include "record/review_drill_design.h"
#include "app/about_design.h"
#include "app/main_menu_design.h"
#include "verbs/conjugation_choose_design.h"
#include "verbs/conjugation_design.h"
#include "verbs/tense_mood_chooser_design.h"
#include "exercises/all_exercises.h"

#include <vector>

inline const std::vector<const layout::Window *> &allDesigns()
{
    // clang-format off
    static const std::vector<const layout::Window *> all = [] {
        std::vector<const layout::Window *> designs = {
            &mainMenuDesign(),       &aboutDesign(),       &conjugationChooseDesign(), &tenseMoodChooserDesign(),
            &conjugationDesign(),    &declensionChooseDesign(), &declensionDesign(), &pronounChooserDesign(),
            &pronounSingularDesign(), &probatioDesign(),   &bravoDesign(),             &wrongDesign(),
            &delayIntervalDesign(),  &dummyDesign(),       &progressDesign(),          &reviewDrillDesign(),
        };
        // The designs of the exercises that offer their own, then the drill summary.
        for (const exercisehooks::Hooks &h : exercisehooks::all())
            if (h.designs)
                for (const layout::Window *w : h.designs())
                    designs.push_back(w);
        designs.push_back(&drillSummaryDesign());
        return designs;
    }();
    // clang-format on
    return all;
}

// The design of that name, or nullptr.
inline const layout::Window *designNamed(const QString &name)
{
    for (const layout::Window *w : allDesigns())
        if (name == QLatin1String(w->name))
            return w;
    return nullptr;
}
