#pragma once

#include <QString>
#include <QStringList>

// The most characters a form's mail script takes in one posted field, by
// the field's kind. The form's page never posts more; a post that does was
// made by hand, and nothing of it is mailed.
class MailFieldLimits
{
public:
    // The largest maximum the form editors offer for a field.
    static const int LargestMaximum = 5000;
    // An e-mail address holds no more.
    static const int AddressLength = 254;
    // A text area without a maximum of its own.
    static const int TextAreaLength = 20000;

    // A one-line text: its own maximum, or the largest one offered.
    static int lineLimit(int maxChar);
    // An e-mail address: its own maximum, never more than an address holds.
    static int emailLimit(int maxChar);
    // A text area: its own maximum, or TextAreaLength.
    static int textAreaLimit(int maxChar);
    // A list: its longest entry in any language. entryTexts holds, per
    // language, the entries as the editor keeps them ("a,b,c").
    static int listLimit(const QStringList &entryTexts);
    // Check boxes: every entry of one language ticked, the page joining
    // them with ", ".
    static int checkBoxesLimit(const QStringList &entryTexts);
    // The entry texts of field index in each language record (of class
    // Record) of form.
    template <class Record, class Form>
    static QStringList fieldEntries(const Form &form, int index)
    {
        QStringList texts;
        for (int i = 0; i < form.lang_datas.count(); ++i) {
            if (const auto *record = dynamic_cast<const Record *>(form.lang_datas.at(i)))
                texts << record->vals().value(index);
        }
        return texts;
    }

    // The PHP line that sets $b_not_text when variable holds no UTF-8 text
    // (zuTextIsValid of the site's helpers), else $b_too_long when it holds
    // more than limit characters (zuTextFits).
    static QString phpCheck(const QString &variable, int limit);
    // The errors a script answers for such posts: keys of the site's
    // messages.
    static QString tooLongError();
    static QString notTextError();
};
