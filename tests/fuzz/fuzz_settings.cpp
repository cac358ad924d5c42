// libFuzzer harness for the settings reader: any bytes must parse to either
// the file's four values or all four defaults, without a crash.

#include "base/settings_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const Settings s = settingsfile::parse(bytes);
    // What was read writes back and reads again as the same values, unless
    // the language holds a double quote, which the format cannot carry.
    if (!s.uiLanguage.contains(QLatin1Char('"')) && !(settingsfile::parse(settingsfile::format(s)) == s))
        std::abort();
    return 0;
}
