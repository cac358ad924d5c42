/*
 * Colours the drills' answer boxes, sets up their parking box and recognises the keys that ask for
 * the answer.
 */
#include "base/answer_box.h"

#include "base/layout_builder.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace answerbox {

void setTextColour(QLineEdit *box, qint64 bbggrr)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Text, layout::colour(bbggrr));
    box->setPalette(p);
}

void makeParkingBox(QLineEdit *box, const QString &accessibleName)
{
    // Bars Tab and clicks only: setFocus() called from code still reaches the box.
    box->setFocusPolicy(Qt::NoFocus);
    box->setReadOnly(true);
    box->setAccessibleName(accessibleName);
}

bool asksForAnswer(const QKeyEvent *key)
{
    // Goes by the character produced, not the key code, so the keyboard layout does not matter; a
    // key without text gives false.
    const QString text = key->text();
    return text.contains(QLatin1Char('?')) || text.contains(QLatin1Char('/'));
}

QString questionMarkName(uilanguage::Language language)
{
    static constexpr uilanguage::Columns<const char *> Names{"Show the correct answer", "Korrekte Antwort zeigen",
                                                             "Responsum rectum monstra"};
    return Names.text(uilanguage::columnOrEnglish(language));
}

} // namespace answerbox
