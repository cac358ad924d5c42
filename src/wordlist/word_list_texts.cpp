#include "wordlist/word_list_texts.h"

#include <QFileInfo>

namespace wordlisttexts {

Texts texts(const QString &uiLanguage)
{
    if (uiLanguage == QLatin1String("German"))
        return {QStringLiteral("Wortliste…"), QStringLiteral("Wortliste verwenden"),
                QStringLiteral("Wortliste"), QStringLiteral("&Kopieren"),
                QStringLiteral("&Schließen"), QStringLiteral("Wortliste wählen"),
                QStringLiteral("Textdateien (*.txt);;Alle Dateien (*)"), QStringLiteral("Zeile %1: %2")};
    if (uiLanguage == QLatin1String("Latin"))
        return {QStringLiteral("Index verborum…"), QStringLiteral("Indice verborum utere"),
                QStringLiteral("Index verborum"), QStringLiteral("&Exscribe"),
                QStringLiteral("&Claude"), QStringLiteral("Indicem verborum elige"),
                QStringLiteral("Tabulae textus (*.txt);;Omnes tabulae (*)"), QStringLiteral("Versus %1: %2")};
    return {QStringLiteral("Word List…"), QStringLiteral("Use Word List"),
            QStringLiteral("Word List"), QStringLiteral("&Copy"),
            QStringLiteral("&Close"), QStringLiteral("Choose a Word List"),
            QStringLiteral("Text files (*.txt);;All files (*)"), QStringLiteral("Line %1: %2")};
}

QString summary(const QString &uiLanguage, const QString &path, int verbs, int nouns, int refused)
{
    const QString name = QFileInfo(path).fileName();
    if (uiLanguage == QLatin1String("German"))
        return QStringLiteral("%1: %2 Verben und %3 Substantive gelesen, %4 Zeilen nicht gelesen.")
            .arg(name)
            .arg(verbs)
            .arg(nouns)
            .arg(refused);
    if (uiLanguage == QLatin1String("Latin"))
        return QStringLiteral("%1: %2 verba et %3 nomina lecta, %4 versus non lecti.").arg(name).arg(verbs).arg(nouns).arg(refused);
    return QStringLiteral("%1: %2 verbs and %3 nouns read, %4 lines not read.").arg(name).arg(verbs).arg(nouns).arg(refused);
}

QString passedOver(const QString &uiLanguage, int forms)
{
    if (uiLanguage == QLatin1String("German"))
        return QStringLiteral("%1 fällige Formen übergangen: ihre Wörter stehen nicht mehr in der Wortliste.").arg(forms);
    if (uiLanguage == QLatin1String("Latin"))
        return QStringLiteral("%1 formae omissae: earum verba iam non sunt in indice verborum.").arg(forms);
    return QStringLiteral("%1 due forms passed over: their words are no longer in the word list.").arg(forms);
}

} // namespace wordlisttexts
