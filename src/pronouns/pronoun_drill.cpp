/*
 * Walks the pronoun drill through its cells and puts those cells into words. Row, column, form
 * number, field and pass in PronounState describe one position together, and pronounAdvance moves
 * the first four in step. A drill begins with pronounDrillStart and pronounStartAt; each field
 * then goes through pronounPrepareField, and a right answer through pronounAfterRight, which turns
 * to the plural or ends the drill. The headings, field descriptions and wrong-answer notes all
 * take the group's first row to tell persons from genders.
 */
#include "pronouns/pronoun_drill.h"

namespace {

// List position of the chooser -> first row of the group in the pronoun table.
constexpr int GroupFirstRows[PronounGroupCount] = {
    1,  // personal and reflexive pronouns
    4,  // is-ea-id
    7,  // hic-haec-hoc
    10, // ille-illa-illud
    13, // qui-quae-quod
};

// The persons as the English field descriptions name them; every other
// column word is the one the wrong-answer note uses.
const char *const EnglishFieldPersons[] = {"first person", "second person", "reflexive"};

// Row and form number both count from 1. Advancing can carry the form number past the table, so
// this is checked before a cell is read.
bool inTable(const PronounState &p)
{
    return p.pronounRow >= 1 && p.pronounRow <= PronounCells<QString>::Rows && p.pronounFormNumber >= 1
           && p.pronounFormNumber <= PronounCells<QString>::Forms;
}

} // namespace

int pronounGroupFirstRow(int group)
{
    if (group < 0 || group >= PronounGroupCount)
        group = 0;
    return GroupFirstRows[group];
}

// Leaves the row untouched; pronounStartAt sets it, so both are needed before the first field is
// prepared.
void pronounDrillStart(PronounState &p)
{
    p.pronounColumn = 0;
    p.pronounField = 1;
    p.pronounPass = 0;
    p.pronounFormNumber = 1;
}

void pronounStartAt(PronounState &p, int group)
{
    p.pronounFormNumber = 1;
    p.pronounRow = static_cast<qint16>(pronounGroupFirstRow(group));
}

// Goes left to right through the three columns, then back to the first row of the group with the
// next form. In the group starting at row 7 the rows run 7, 8, 9 and then 7 again, hence the step
// back by 2.
void pronounAdvance(PronounState &p)
{
    if (p.pronounColumn == 2) {
        p.pronounColumn = 0;
        p.pronounRow -= 2;
        p.pronounFormNumber += 1;
    } else {
        p.pronounRow += 1;
        p.pronounColumn += 1;
    }
    p.pronounField += 1;
}

// Returns the number of the field it skipped, or 0 when none was; fields count from 1, so 0 is
// free for this. At most one missing cell is skipped per call, and the expected form is then that
// of the next cell, or empty past the table.
int pronounPrepareField(PronounState &p)
{
    // Past the last cell (the drill is over) nothing is asked.
    if (!inTable(p))
        return 0;
    p.pronounExpected = p.pronounTable(p.pronounRow, p.pronounFormNumber);
    if (p.pronounMissing(p.pronounRow, p.pronounFormNumber) != 1)
        return 0;
    const int skipped = p.pronounField;
    pronounAdvance(p);
    p.pronounExpected = inTable(p) ? p.pronounTable(p.pronounRow, p.pronounFormNumber) : QString();
    return skipped;
}

PronounNext pronounAfterRight(PronounState &p)
{
    pronounAdvance(p);
    // Only the right column of the ablative leads past field 15.
    if (p.pronounField != PronounFieldCount + 1)
        return PronounNext::NextCell;
    // Only the field number starts again. The form number runs on from 5 to 6, which is how the
    // second pass reads the plural forms.
    p.pronounField = 1;
    if (p.pronounPass == 1)
        return PronounNext::DrillOver;
    p.pronounPass = 1;
    return PronounNext::PluralPass;
}

// Holds at any point of the drill because row and column move together: row 9 in column 2 gives 7.
int pronounFirstRow(const PronounState &p)
{
    return p.pronounRow - p.pronounColumn;
}

std::array<QString, 3> pronounHeadings(int pass, int firstRow)
{
    // The personal pronouns' columns are persons, the others' genders.
    if (firstRow == 1) {
        if (pass == 0)
            return {QStringLiteral("1 Person Sing."), QStringLiteral("2 Person Sing."), QStringLiteral("3 Person Sing.")};
        return {QStringLiteral("1 Person Pl."), QStringLiteral("2 Person Pl."), QStringLiteral("3 Person Pl.")};
    }
    if (pass == 0)
        return {QStringLiteral("Masc. Sing."), QStringLiteral("Fem. Sing."), QStringLiteral("Neut. Sing.")};
    return {QStringLiteral("Masc. Pl."), QStringLiteral("Fem. Pl."), QStringLiteral("Neut. Pl.")};
}

namespace {

struct ColumnWords {
    const char *genders[3];
    const char *persons[3];
};

// clang-format off
const uilanguage::Columns<ColumnWords> Words{
    {{"masculine", "feminine", "neuter"},
     {"of the 1st person", "of the 2nd person", "of the reflexive pronoun"}},
    {{"Maskulinum", "Femininum", "Neutrum"},
     {"der 1. Person", "der 2. Person", "des Reflexivpronomens"}},
    {{"masculini generis", "feminini generis", "neutri generis"},
     {"personae primae", "personae secundae", "pronominis reflexivi"}},
};
// clang-format on

const ColumnWords &columnWords(uilanguage::Column language)
{
    return Words[language];
}

} // namespace

QString pronounFieldDescription(int field, int pass, int firstRow, uilanguage::Language uiLanguage)
{
    if (field < 1 || field > PronounFieldCount)
        return {};
    // Fields run across the three columns, then down the cases: field 8 gives caseIndex 2 and
    // column 1, the middle column of the third case.
    const int caseIndex = (field - 1) / 3;
    const int column = (field - 1) % 3;
    const uilanguage::Column language = uilanguage::columnOrEnglish(uiLanguage);
    const QString caseNumber = wrongnote::bareCaseAndNumber(language, caseIndex + 1, pass != 0);
    const ColumnWords &words = columnWords(language);
    const char *columnWord = firstRow != 1                             ? words.genders[column]
                             : language == uilanguage::Column::English ? EnglishFieldPersons[column]
                                                                       : words.persons[column];
    return caseNumber + QLatin1Char(' ') + QString::fromUtf8(columnWord);
}

QStringList pronounCellNames(const QList<int> &cells, int firstRow, uilanguage::Column language,
                             wrongnote::Article article)
{
    const bool personal = firstRow == 1;
    const ColumnWords &words = columnWords(language);
    QStringList names;
    for (qsizetype i = 0; i < cells.size() && names.size() < wrongnote::MaxNames; ++i) {
        const int cell = cells.at(i);
        if (cell < 0 || cell >= 3 * PronounCells<QString>::Forms)
            continue;
        // A cell number is three times the form's index plus the column. Cell 17 is form 6, column
        // 2; form 6 wraps to case 1 and, being above 5, is plural.
        const int form = cell / 3 + 1;
        const int column = cell % 3;
        const QString caseNumber = wrongnote::caseAndNumber(language, (form - 1) % 5 + 1, form > 5, article);
        // The cells come in table order, so the three genders of one form
        // number follow each other.
        const bool allGenders = !personal && column == 0 && i + 2 < cells.size() && cells.at(i + 1) == cell + 1
                                && cells.at(i + 2) == cell + 2;
        // Cells 3, 4 and 5 together cover every gender of form 2, so the case and number are named
        // once without a gender. Adding 2 here and 1 in the loop header passes all three. Personal
        // pronouns are left out, as their columns are different persons.
        if (allGenders) {
            names << caseNumber;
            i += 2;
            continue;
        }
        names << caseNumber + QLatin1Char(' ')
                     + QString::fromUtf8(personal ? words.persons[column] : words.genders[column]);
    }
    return names;
}

QString pronounWrongAnswerNote(const PronounState &p, uilanguage::Language uiLanguage, const QString &lengthMark,
                               const QString &typed)
{
    const int firstRow = pronounFirstRow(p);
    // First rows 1, 4, 7, 10 and 13 give groups 0 to 4. The check below rejects a row that starts
    // no group, before it can index namedForms.
    const int group = (firstRow - 1) / 3;
    if (firstRow < 1 || (firstRow - 1) % 3 != 0 || group >= int(p.namedForms.size()))
        return {};
    // Turns a cell number back into a table position: with first row 7, cell 17 reads row 9, form
    // 6. pronounCellNames splits the number the same way, so the two must change together.
    const auto formOf = [&p, firstRow](int cell) {
        return p.pronounTable(firstRow + cell % 3, cell / 3 + 1);
    };
    return wrongnote::note(uiLanguage, typed, p.pronounExpected, lengthMark, p.namedForms[group], formOf,
                           [firstRow](const QList<int> &cells, uilanguage::Column language) {
                               return pronounCellNames(cells, firstRow, language);
                           });
}
