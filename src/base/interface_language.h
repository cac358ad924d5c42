#pragma once
// The interface language: what the settings' value names, which column of a
// text table a language reads, and the one shape of those columns.
//
// The settings keep the language as a text, and any text is kept and written
// back as it was read; only the languages with texts of their own have a
// column. Each table says what the other languages get (its Fallback).

#include <QString>
#include <array>
#include <cstddef>
#include <optional>
#include <type_traits>

namespace uilanguage {

// Every language the settings' value can name, and Other for any other text
// (an empty one, "english" in lower case, a language the menu never offers).
enum class Language {
    English,
    German,
    Latin,
    French,
    Italian,
    Spanish,
    Other
};

// The language a settings value names: exact and case-sensitive.
Language fromSetting(const QString &value);
// The settings value that names `language`; empty for Other.
QString settingValue(Language language);

// The languages with texts of their own, in the order of every text column.
// A language that gets texts of its own is added here, to ColumnCount and to
// Columns' constructor: every table without its column then fails to compile.
enum class Column {
    English,
    German,
    Latin
};
inline constexpr std::size_t ColumnCount = 3;

// What a table gives a language without a column of its own.
enum class Fallback {
    English,          // the English column, for every such language
    RomanceToEnglish, // the English column for French, Italian and Spanish; nothing for any other value
    None,             // nothing: the window keeps what it shows
};

constexpr std::optional<Column> ownColumn(Language language)
{
    switch (language) {
    case Language::English: return Column::English;
    case Language::German: return Column::German;
    case Language::Latin: return Column::Latin;
    case Language::French:
    case Language::Italian:
    case Language::Spanish:
    case Language::Other: break;
    }
    return std::nullopt;
}

// The column `language` reads under `fallback`; none when it gets nothing.
constexpr std::optional<Column> column(Language language, Fallback fallback)
{
    if (const std::optional<Column> own = ownColumn(language))
        return own;
    switch (fallback) {
    case Fallback::English: return Column::English;
    case Fallback::RomanceToEnglish:
        if (language == Language::French || language == Language::Italian || language == Language::Spanish)
            return Column::English;
        break;
    case Fallback::None: break;
    }
    return std::nullopt;
}

// The language whose texts column `c` holds.
constexpr Language languageOf(Column c)
{
    switch (c) {
    case Column::German: return Language::German;
    case Column::Latin: return Language::Latin;
    case Column::English: break;
    }
    return Language::English;
}

// The column under Fallback::English, which always has one.
constexpr Column columnOrEnglish(Language language)
{
    return ownColumn(language).value_or(Column::English);
}

inline QString toText(const char *utf8)
{
    return QString::fromUtf8(utf8);
}
inline QString toText(const char16_t *utf16)
{
    return QString::fromUtf16(utf16);
}

// One value per column: a text, a window's set of texts, a row's captions.
template <typename T>
class Columns {
public:
    static_assert(ColumnCount == 3, "one constructor parameter per column");
    constexpr Columns(T english, T german, T latin) : m_columns{english, german, latin} {}

    constexpr const T &operator[](Column c) const { return m_columns[static_cast<std::size_t>(c)]; }
    constexpr const T &orEnglish(Language language) const { return (*this)[columnOrEnglish(language)]; }
    // The value `language` reads under `fallback`; nullptr when it gets nothing.
    constexpr const T *find(Language language, Fallback fallback) const
    {
        const std::optional<Column> c = column(language, fallback);
        return c ? &(*this)[*c] : nullptr;
    }

    // For a column of texts: the text of column `c`.
    QString text(Column c) const
        requires std::is_pointer_v<T>
    {
        return toText((*this)[c]);
    }

private:
    std::array<T, ColumnCount> m_columns;
};

} // namespace uilanguage
