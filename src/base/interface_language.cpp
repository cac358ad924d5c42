/*
 * Translates settings texts to languages and back through one shared table, which keeps both
 * directions in agreement.
 */
#include "base/interface_language.h"

namespace uilanguage {
namespace {

struct Name {
    Language language;
    const char *value;
};

constexpr Name Names[] = {
    {Language::English, "English"},
    {Language::German, "German"},
    {Language::Latin, "Latin"},
    {Language::French, "French"},
    {Language::Italian, "Italian"},
    {Language::Spanish, "Spanish"},
};

} // namespace

Language fromSetting(const QString &value)
{
    for (const Name &name : Names)
        if (value == QLatin1String(name.value))
            return name.language;
    // Other has no row, so "german" ends here and settingValue cannot give that text back.
    return Language::Other;
}

QString settingValue(Language language)
{
    for (const Name &name : Names)
        if (name.language == language)
            return QString::fromLatin1(name.value);
    return {};
}

} // namespace uilanguage
