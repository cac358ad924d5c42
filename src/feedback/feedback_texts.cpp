/*
 * Both lookups go through one table keyed by the English name of the interface language. A miss
 * comes back as nullopt, on which FeedbackWindow::draw leaves its label alone.
 */
#include "feedback/feedback_texts.h"

namespace feedbacktexts {

namespace {

struct Captions {
    const char *language;
    const char *right; // RightCaption of Bravo
    const char *wrong; // WrongCaption of Wrong
};

// clang-format off
constexpr Captions Table[] = {
    {"English", "Right!",   "Wrong!"},
    {"French",  "Right!",   "Wrong!"},
    {"Spanish", "Right!",   "Wrong!"},
    {"Italian", "Right!",   "Wrong!"},
    {"German",  "Richtig!", "Falsch!"},
    {"Latin",   "Verum",    "Falsum"},
};
// clang-format on

const Captions *find(const QString &language)
{
    // The match is exact, case included: "German" finds its row, "german" finds none. The returned
    // pointer stays valid, as Table lives for the whole run.
    for (const Captions &row : Table)
        if (language == QLatin1String(row.language))
            return &row;
    return nullptr;
}

} // namespace

std::optional<QString> rightCaption(const QString &language)
{
    if (const Captions *row = find(language))
        return QString::fromUtf8(row->right);
    return std::nullopt;
}

std::optional<QString> wrongCaption(const QString &language)
{
    if (const Captions *row = find(language))
        return QString::fromUtf8(row->wrong);
    return std::nullopt;
}

} // namespace feedbacktexts
