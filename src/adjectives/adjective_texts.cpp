#include "adjectives/adjective_texts.h"

#include "feedback/wrong_answer_note.h"

namespace adjectives {

namespace {

// English, German, Latin; every other language reads the English column.
struct Text {
    uilanguage::Columns<const char *> text;
    QString of(uilanguage::Language language) const { return text.text(uilanguage::columnOrEnglish(language)); }
};

// clang-format off
const Text Title    = {{"Adjectives",     "Adjektive",       "Adiectiva"}};
const Text Ok       = {{"&OK",            "&OK",             "&Ita"}};
const Text Quit     = {{"&Quit",          "&Abbruch",        "&Reverte!"}};
const Text Cancel   = {{"&Cancel",        "&Abbruch",        "&Reverte!"}};
const Text Singular = {{"Singular",       "Einzahl",         "numerus singularis"}};
const Text Plural   = {{"Plural",         "Mehrzahl",        "numerus pluralis"}};
const Text Help     = {{"Help = F1",      "Hilfe = F1",      "Auxilium=F1"}};
const Text Parking  = {{"waiting",        "wartet",          "exspectat"}};
const Text Genders[GenderCount] = {
    {{"masculine", "maskulin", "masculinum"}},
    {{"feminine",  "feminin",  "femininum"}},
    {{"neuter",    "neutral",  "neutrum"}},
};
const Text ChooserTitle = {{"Choose Adjectives", "Adjektive auswählen", "Adiectiva elige!"}};
const Text ChooserList  = {{"adjectives",        "Adjektive",           "adiectiva"}};
const Text Choices[ChoiceCount] = {
    {{"1st/2nd Declension (bonus, liber, pulcher)", "1./2. Deklination (bonus, liber, pulcher)", "Declinatio I/II (bonus, liber, pulcher)"}},
    {{"3rd Declension (acer, fortis, felix)",     "3. Deklination (acer, fortis, felix)",    "Declinatio III (acer, fortis, felix)"}},
    {{"Comparative (melior, fortior)",               "Komparativ (melior, fortior)",               "Comparativus (melior, fortior)"}},
    {{"Superlative (optimus, fortissimus)",          "Superlativ (optimus, fortissimus)",          "Superlativus (optimus, fortissimus)"}},
};
const Text Degrees[DegreeCount] = {
    {{"Positive",    "Positiv",    "Positivus"}},
    {{"Comparative", "Komparativ", "Comparativus"}},
    {{"Superlative", "Superlativ", "Superlativus"}},
};
// clang-format on

} // namespace

DrillTexts drillTexts(uilanguage::Language l)
{
    return {Title.of(l), Ok.of(l), Quit.of(l), Singular.of(l), Plural.of(l), Help.of(l), Parking.of(l), {Genders[0].of(l), Genders[1].of(l), Genders[2].of(l)}};
}

ChooserTexts chooserTexts(uilanguage::Language l)
{
    ChooserTexts t{ChooserTitle.of(l), Ok.of(l), Cancel.of(l), ChooserList.of(l), {}};
    for (int i = 0; i < ChoiceCount; ++i)
        t.entries[size_t(i)] = Choices[i].of(l);
    return t;
}

QString degreeTitle(Degree degree, uilanguage::Language l)
{
    return Degrees[int(degree)].of(l);
}

QString headline(const Question &question, uilanguage::Language l)
{
    const Adjective &a = adjective(question.adjective);
    const QList<QString> nominatives = table({question.adjective, Degree::Positive}, QStringLiteral(":")).mid(0, 3);
    QStringList distinct;
    for (const QString &n : nominatives)
        if (!distinct.contains(n))
            distinct << n;
    QString line = distinct.join(QStringLiteral(", "));
    switch (uilanguage::columnOrEnglish(l)) {
    case uilanguage::Column::English: return line + QStringLiteral(" = ") + QString::fromUtf8(a.english);
    case uilanguage::Column::German: return line + QStringLiteral(" = ") + QString::fromUtf8(a.german);
    case uilanguage::Column::Latin: break;
    }
    return line;
}

QString boxDescription(int box, uilanguage::Language l)
{
    if (box < 0 || box >= BoxCount)
        return {};
    const uilanguage::Column language = uilanguage::columnOrEnglish(l);
    const int slot = slotOf(box);
    return wrongnote::bareCaseAndNumber(language, slot % 5 + 1, slot >= 5) + u' '
           + Genders[int(genderOf(box))].of(l);
}

} // namespace adjectives
