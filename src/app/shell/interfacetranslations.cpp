/*
 * Gathers the language codes found in the installed folder and in the editor's folder, offers them
 * as the available languages, then loads the translators for them. The current language is read
 * first and set again last, so the whole pass works on a single value.
 */
#include "app/shell/interfacetranslations.h"

#include "core/language/languagesupport.h"
#include "model/settings/applicationsettings.h"

#include <QDebug>
#include <QLibraryInfo>
#include <QStringList>

void InterfaceTranslations::install()
{
    const QString language = LanguageSupport::currentLanguage();

    ApplicationSettings &settings = ApplicationSettings::instance();
    const QString languagesFolder = ApplicationSettings::languagesFolder();
    // What the translation editor saved wins over the installed files; the
    // toolkit's own texts come from the system's Qt translations.
    const QStringList folders = {settings.translationsFolder(), languagesFolder,
                                 QLibraryInfo::location(QLibraryInfo::TranslationsPath)
                                     + QLatin1Char('/')};

    // Lists one prefix's codes from both folders; a language present in both, such as fr, is kept
    // once.
    const auto codesOf = [&](const QString &prefix) {
        QStringList codes = LanguageSupport::findTranslationLanguages(languagesFolder, prefix)
                            + LanguageSupport::findTranslationLanguages(
                                settings.translationsFolder(), prefix);
        codes.removeDuplicates();
        return codes;
    };
    const QStringList codes = codesOf(QStringLiteral("app_"));
    qDebug() << " listCodesLang =" << codes;
    LanguageSupport::setAvailableLanguages(codes);
    settings.setApplicationLanguage(language);

    LanguageSupport::reloadTranslators({QStringLiteral("app_"), QStringLiteral("brennmark_"),
                                        QStringLiteral("qt_"), QStringLiteral("qt_help_")},
                                       folders);
    // The web_ files get a list of their own, because they may cover other languages than the app_
    // files do.
    LanguageSupport::loadTranslators(QStringLiteral("web_"), codesOf(QStringLiteral("web_")),
                                     folders);
    LanguageSupport::setCurrentLanguage(language);
    settings.save();
}
