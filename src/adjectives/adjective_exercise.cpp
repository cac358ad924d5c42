/*
 * Connects the adjectives to the code shared by all exercises, through one table of functions and
 * counts. The table printer walks the whole lexicon, while the review goes the other way, from a
 * recorded item and form number back to a question and its freshly composed forms. Both rest on
 * the same numbering: 30 forms to a degree, 90 to an adjective, items counted from 1.
 */
#include "adjectives/adjective_exercise.h"

#include "adjectives/adjective_drill.h"
#include "adjectives/adjective_drill_design.h"
#include "adjectives/adjective_texts.h"
#include "base/colon_notation.h"
#include "base/judged_answer.h"

namespace adjectives {

namespace {

bool validForm(int item, int form)
{
    // With 21 adjectives, item 21 and form 90 are the last valid pair. Neither questionOf() nor
    // adjective() checks the item, so this test has to come first.
    return item >= 1 && item <= adjectiveCount() && form >= 1 && form <= BoxCount * DegreeCount;
}

// Area 0 is the exercise itself, 1..3 its degrees.
QString areaName(int area, uilanguage::Language uiLanguage)
{
    if (area == 0)
        return drillTexts(uiLanguage).title;
    // Area 2 becomes Degree(1); an area outside 0..3 has an empty name.
    return area >= 1 && area <= DegreeCount ? degreeTitle(Degree(area - 1), uiLanguage) : QString();
}

std::vector<const layout::Window *> designs()
{
    return {&adjectiveChooserDesign(), &adjectiveDrillDesign()};
}

} // namespace

const exercisehooks::Hooks &hooks()
{
    // The counts must agree with formNumber(): areaCount times formsPerArea is 3 * 30 = 90, the
    // formCount.
    static const exercisehooks::Hooks h{
        .exercise = record::Adjectives,
        .tablesOptions = {{"--marks", {}}, {"--macrons", {}}},
        .tablesUsage = "  adjectives [--marks [--macrons]]\n"
                       "                                  every form of every adjective in the three\n"
                       "                                  degrees and genders\n",
        .printTables = &printTables,
        .reviewForm = &reviewForm,
        .formName = &formName,
        .areaName = &areaName,
        .designs = &designs,
        .areaCount = DegreeCount,
        .formCount = DegreeCount * BoxCount,
        .itemCount = &adjectiveCount,
        .formsPerArea = BoxCount, // a degree's forms follow each other, every box once
    };
    return h;
}

int printTables(const commandline::Given &options, QTextStream &out)
{
    // Without --marks the mark is empty, so the composed forms carry no length mark at all.
    const QString mark = options.has("--marks") ? QStringLiteral(":") : QString();
    const bool macrons = options.has("--macrons");
    out << "adjective\tdegree\tgender\tslot\ttext\n";
    for (int i = 0; i < adjectiveCount(); ++i) {
        const Adjective &a = adjective(i);
        for (int d = 0; d < DegreeCount; ++d) {
            for (int g = 0; g < GenderCount; ++g) {
                const Forms f = forms(a, Degree(d), Gender(g), mark);
                // The printed slot counts from 1, the index into the forms from 0.
                for (int slot = 0; slot < SlotCount; ++slot)
                    out << a.lemma << '\t' << degreeName(Degree(d)) << '\t' << genderName(Gender(g)) << '\t'
                        << (slot + 1) << '\t' << answers::shown(f[slot], macrons) << '\n';
            }
        }
    }
    return 0;
}

bool reviewForm(reviewforms::AskedForm &asked, int item, int form, uilanguage::Language uiLanguage,
                const QString &lengthMark)
{
    if (!validForm(item, form))
        return false;
    int box = 0;
    // Form 35 comes back as degree 1 and box 4; the box then picks the expected form out of the
    // same table that is handed over as cells.
    const Question question = questionOf(item, form, &box);
    const QList<QString> cells = table(question, lengthMark);
    asked.expected = cells.value(box);
    asked.lemma = colon::marked(adjective(question.adjective).lemma, lengthMark);
    asked.lemmaLine = colon::marked(QStringView(headline(question, uiLanguage)), lengthMark);
    asked.cells = cells;
    asked.names = &boxNames;
    // An empty expected form counts as not available, although asked has been filled in by then.
    return !asked.expected.isEmpty();
}

QString formName(int item, int form, uilanguage::Language uiLanguage)
{
    Q_UNUSED(item);
    // A box has the same name for every adjective and degree, so only the place within the degree
    // matters: form 35 is named as box 34 % 30 = 4.
    return form >= 1 ? boxDescription((form - 1) % BoxCount, uiLanguage) : QString();
}

} // namespace adjectives
