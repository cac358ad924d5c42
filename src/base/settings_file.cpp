#include "base/settings_file.h"

#include "base/program_state.h"

#include <QStringDecoder>

#include <optional>

namespace settingsfile {

namespace {

// Only the start of the file matters; a longer file is not read further.
constexpr qint64 ReadLimit = 64 * 1024;

class FieldReader {
public:
    explicit FieldReader(const QByteArray &bytes) : bytes_(bytes) {}

    // The next field, or nothing when the content ends before a field starts.
    std::optional<QByteArray> next()
    {
        while (pos_ < bytes_.size() && (bytes_[pos_] == ' ' || bytes_[pos_] == '\t'))
            ++pos_;
        if (pos_ >= bytes_.size())
            return std::nullopt;
        QByteArray field;
        if (bytes_[pos_] == '"') {
            ++pos_;
            const qsizetype close = bytes_.indexOf('"', pos_);
            const qsizetype end = close < 0 ? bytes_.size() : close;
            field = bytes_.mid(pos_, end - pos_);
            pos_ = close < 0 ? end : close + 1;
            // Anything between the closing quote and the separator is not part of the value.
            while (pos_ < bytes_.size() && !isSeparator(bytes_[pos_]))
                ++pos_;
        } else {
            const qsizetype start = pos_;
            while (pos_ < bytes_.size() && !isSeparator(bytes_[pos_]))
                ++pos_;
            field = bytes_.mid(start, pos_ - start);
            while (field.endsWith(' ') || field.endsWith('\t'))
                field.chop(1);
        }
        skipSeparator();
        return field;
    }

private:
    static bool isSeparator(char c) { return c == ',' || c == '\r' || c == '\n'; }
    void skipSeparator()
    {
        if (pos_ >= bytes_.size())
            return;
        if (bytes_[pos_] == '\r' && pos_ + 1 < bytes_.size() && bytes_[pos_ + 1] == '\n')
            pos_ += 2;
        else
            ++pos_;
    }

    const QByteArray &bytes_;
    qsizetype pos_ = 0;
};

// Decimal digits with an optional minus sign, within -32768..32767.
std::optional<qint16> toInt16(const QByteArray &field)
{
    qsizetype i = 0;
    const bool negative = !field.isEmpty() && field[0] == '-';
    if (negative)
        i = 1;
    if (i >= field.size() || field.size() - i > 6)
        return std::nullopt;
    qint32 value = 0;
    for (; i < field.size(); ++i) {
        if (field[i] < '0' || field[i] > '9')
            return std::nullopt;
        value = value * 10 + (field[i] - '0');
    }
    if (negative)
        value = -value;
    if (value < -32768 || value > 32767)
        return std::nullopt;
    return static_cast<qint16>(value);
}

} // namespace

Settings parse(const QByteArray &content)
{
    const QByteArray bom("\xEF\xBB\xBF");
    const QByteArray text = content.startsWith(bom) ? content.sliced(bom.size()) : content;
    FieldReader reader(text);
    std::optional<QByteArray> fields[4];
    for (auto &field : fields) {
        field = reader.next();
        if (!field)
            return Settings{};
    }
    const auto vowel = toInt16(*fields[0]);
    const auto sound = toInt16(*fields[1]);
    const auto delay = toInt16(*fields[2]);
    if (!vowel || !sound || !delay)
        return Settings{};
    // The language exactly as stored: a byte-order mark inside the quotes is
    // part of the text (QString::fromUtf8 would drop a leading one, and the
    // value would not read back as it was written).
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString language = utf8.decode(*fields[3]);
    return Settings{*vowel, *sound, *delay, language};
}

QByteArray format(const Settings &settings)
{
    QByteArray out;
    out += QByteArray::number(settings.vowelLengthFlag) + "\r\n";
    out += QByteArray::number(settings.soundOn) + "\r\n";
    out += QByteArray::number(settings.delayFactor) + "\r\n";
    out += '"' + settings.uiLanguage.toUtf8() + "\"\r\n";
    return out;
}

Settings read(const QString &path)
{
    const safefile::ReadResult file = safefile::readRegularFile(path, ReadLimit);
    return file.ok() ? parse(file.bytes) : Settings{};
}

safefile::Result write(const Settings &settings, const QString &path)
{
    return safefile::saveFileSafely(path, format(settings));
}

} // namespace settingsfile

void loadSettings(ProgramState &state, const QString &path)
{
    const Settings s = settingsfile::read(path);
    state.vowelLengthFlag = s.vowelLengthFlag;
    state.soundOn = s.soundOn;
    state.delayFactor = s.delayFactor;
    state.uiLanguage = s.uiLanguage;
}

safefile::Result saveSettings(const ProgramState &state, const QString &path)
{
    return settingsfile::write({state.vowelLengthFlag, state.soundOn, state.delayFactor, state.uiLanguage}, path);
}
