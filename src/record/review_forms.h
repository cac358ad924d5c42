#pragma once
// A form of the review boxes made ready to ask again: the word it belongs to
// with its gloss, the form's name in the interface language and the form
// itself, composed afresh from the lexicons with the length mark of today
// (the record keeps numbers, so switching the marks on or off is honoured).

#include "feedback/asked_form.h"
#include "feedback/wrong_answer_note.h"
#include "base/answer_comparison.h"
#include "base/word_list_state.h"
#include "record/record_types.h"

#include <QString>
#include <QStringList>

namespace reviewforms {


// The form `form` of item (first, second) of exercise `origin` (Conjugation:
// class and entry, form number 1..126; Declension: class and entry, slot
// 1..10; Pronouns: group 1..5 and 0, cell 1..150), with the texts of
// `uiLanguage` and forms composed with `lengthMark`.
AskedForm askedForm(const QString &origin, int first, int second, int form, uilanguage::Language uiLanguage,
                    const QString &lengthMark);

// The same for a word of the teacher's word list, named by its record key
// (wordlist::recordKey); unknown when the list no longer has that word.
AskedForm askedListForm(const QString &origin, const QString &item, const WordListState &list, int form,
                        uilanguage::Language uiLanguage, const QString &lengthMark);

// How many of `due` belong to words of the teacher's list that `list` no
// longer has (the review passes them over).
qint64 formsNotInList(const QList<record::ReviewForm> &due, const WordListState &list);

// What the wrong-answer window adds for `typed`: the forms of the same word
// it is, or a hint for a near miss; empty otherwise.
QString wrongAnswerNote(const AskedForm &asked, uilanguage::Language uiLanguage, const QString &lengthMark,
                        const QString &typed);

// The name of a form as a line of a list, without an article ("2nd person
// singular, Present Indicative", "Genitiv Plural"); empty when the numbers
// name no form.
QString formName(const QString &origin, int first, int form, uilanguage::Language uiLanguage);

} // namespace reviewforms
