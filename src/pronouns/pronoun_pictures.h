#pragma once
// The decoration of the pronoun windows, drawn rather than loaded: one
// figure for the singular pass, a group of three for the plural pass, and a
// tablet with the first pronouns for the chooser.

#include <QImage>

namespace pronounpictures {

QImage singular(); // SingularPicture: one figure and the word "Singular"
QImage plural();   // PluralPicture: three figures (the word stands in PluralLabel)
QImage chooser();  // Image1 of the chooser

} // namespace pronounpictures
