#pragma once
// The result words of the two feedback windows, by interface language. A
// language outside the table has no words: the window keeps the caption it
// shows ("Rectum!" / "Falsum!" the first time).

#include <QString>
#include <optional>

namespace feedbacktexts {

std::optional<QString> rightCaption(const QString &language);
std::optional<QString> wrongCaption(const QString &language);

} // namespace feedbacktexts
