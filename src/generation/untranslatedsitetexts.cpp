/*
 * Filters language codes down to those the site's common messages are not translated into, then
 * words one notice for each.
 */
#include "generation/untranslatedsitetexts.h"

#include "core/language/languagesupport.h"
#include "generation/commonmessagesscript.h"

QStringList UntranslatedSiteTexts::languages(const QStringList &codes)
{
    QStringList untranslated;
    for (const QString &code : codes) {
        // Empty codes are dropped, and a repeated code is kept at its first place only.
        if (!code.isEmpty() && !untranslated.contains(code)
            && !CommonMessagesScript::isTranslated(code))
            untranslated << code;
    }
    return untranslated;
}

QStringList UntranslatedSiteTexts::notices(const QStringList &codes)
{
    // The command as the Tools menu names it.
    const QString command =
        QCoreApplication::translate("TranslationActions", "Web message traductor");
    QStringList lines;
    for (const QString &code : languages(codes)) {
        // Both values go in with a single arg call, so a "%2" inside a language name would not be
        // taken for a placeholder.
        lines << tr("The texts the site writes itself (buttons, messages, the members' prompt, "
                    "the shop's and the forms' answers) have no %1 translation: the pages in %1 "
                    "show them in English. To write them in %1, choose \"%2\" in the Tools menu.")
                     .arg(LanguageSupport::languageName(code, QString()), command);
    }
    return lines;
}
