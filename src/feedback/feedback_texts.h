#pragma once
// The result words of the two feedback windows, by interface language.
// French, Italian and Spanish read the English words; any other language has
// none: the window keeps the caption it shows ("Rectum!" / "Falsum!" the
// first time).

#include "base/interface_language.h"

#include <QString>
#include <optional>

namespace feedbacktexts {

std::optional<QString> rightCaption(uilanguage::Language language);
std::optional<QString> wrongCaption(uilanguage::Language language);

} // namespace feedbacktexts
