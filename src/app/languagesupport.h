#pragma once

#include <QString>
#include <QStringList>

// The languages of the user interface, held for the whole process.
class LanguageSupport
{
public:
    LanguageSupport() = delete;

    // The code of the interface language in use ("fr", "en"); empty before the first switch.
    static QString currentLanguage();
    static bool setCurrentLanguage(const QString &code);

    // The interface languages, the one chosen at start-up first; empty
    // until they are stored.
    static QStringList availableLanguages();
    static void setAvailableLanguages(const QStringList &codes);

    // The installed translation of sourceText in context, or sourceText itself.
    static QString translate(const char *context, const char *sourceText);
};
