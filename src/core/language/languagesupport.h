#pragma once

#include <QImage>
#include <QList>
#include <QLocale>
#include <QMap>
#include <QString>
#include <QStringList>

// The languages of the user interface, held for the whole process, and the
// names of countries.
//
// Generated pages are written in the site's languages whatever language
// the interface shows, so texts can be asked for in any loaded language
// (translateIn), from any thread once the translators are loaded.
class LanguageSupport
{
public:
    LanguageSupport() = delete;

    // The code of the interface language in use ("fr", "en"); empty before the first switch.
    static QString currentLanguage();
    // Removes the translators of the language in use from the application,
    // makes code current and installs its translators so that the earliest
    // loaded one ("app_") answers first. Always true.
    static bool setCurrentLanguage(const QString &code);
    // The system locale's language: the locale name in lower case up to its
    // first "_" ("fr_FR" gives "fr"); "en" for a name without "_".
    static QString systemLanguage();

    // The language whose translators translateIn() uses for a language
    // that has none; "en" until set.
    static void setDefaultLanguage(const QString &code);

    // The interface languages, the one chosen at start-up first; empty
    // until they are stored.
    static QStringList availableLanguages();
    static void setAvailableLanguages(const QStringList &codes);

    // Loads prefix + code + ".qm" for each code (the available languages
    // when codes is empty) from the first folder that holds it; each folder
    // ends with "/". A language keeps every translator loaded for it, the
    // latest asked first. False only without an application object.
    static bool loadTranslators(const QString &prefix, const QStringList &codes,
                                const QStringList &folders);
    // Removes and deletes every loaded translator, then loads one per
    // prefix and available language, the first folder holding the file
    // winning. Installs nothing; setCurrentLanguage() does. Always true.
    static bool reloadTranslators(const QStringList &prefixes, const QStringList &folders);
    // The codes of the entries of folder matching prefix + "*.qm" (the name
    // without the prefix's length, cut at its first "."), in the listing's
    // order, duplicates and empty codes kept; empty for a missing folder.
    static QStringList findTranslationLanguages(const QString &folder, const QString &prefix);

    // The installed translation of sourceText in context, or sourceText itself.
    static QString translate(const char *context, const char *sourceText);
    // The translation into the language of code through the loaded
    // translators (the default language's for a language without any),
    // else the English translation, else sourceText itself.
    static QString translateIn(const char *context, const char *sourceText, const QString &code);
    // Whether a translator loaded for the language of code itself (not the
    // default language's, nor English) translates sourceText in context.
    static bool hasOwnTranslation(const char *context, const char *sourceText, const QString &code);

    // The display name of a language code in the interface language
    // (the current one when empty): its "CountryMessages" translation, else
    // the locale database's English name, else the code in upper case.
    // Empty only for an empty code.
    static QString languageName(const QString &code, const QString &interfaceLanguage = QString());
    // The name of a country code through the "CountryMessages" translations:
    // in language, or through the installed translators when language is
    // empty; else the English translation; else the code itself.
    static QString translatedCountryName(const QString &code, const QString &language = QString());

    // ":/country_flags/" + the lower-case country code + ".png".
    static QString countryFlagPath(const QString &code);
    // The flag resource of the country, else a drawn disc carrying the code.
    static QImage countryFlag(const QString &code);
    // The first flag resource of a country where the locale's language is
    // spoken, else the flag of the locale's own country.
    static QImage localeFlag(const QLocale &locale);
    // The flag shown for a site language; never a null image.
    static QImage languageFlag(const QString &code);

    // Country code to name in language, as Debian's iso-codes translates
    // them (a language with a region, "pt_BR", else its base language's,
    // "pt"); the English name where the language has none.
    static QMap<QString, QString> countries(const QString &language);
    // The name of the country in language (see countries); the English
    // name when the language has none, the code itself for a code no
    // table holds.
    static QString countryName(const QString &code, const QString &language);
    // Every country code of the tables (ISO 3166-1, the withdrawn "AN"
    // and "FR_corsica"), in ascending order.
    static QStringList countryCodes();
    // The member states of the European Union, for the shop's default currency.
    static QList<QLocale::Country> europeanUnionCountries();
    // The locale of a language code ("pt", "de_CH") in the language's own
    // country: the one the code names, else the country that bears the
    // language's code where the language is spoken there ("pt": Portugal,
    // not Brazil, which the locale database puts first), else the database's
    // first country for it. The C locale for a code the database does not
    // know.
    static QLocale languageLocale(const QString &code);
};
