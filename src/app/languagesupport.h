#pragma once

#include <QString>

// The language of the user interface, held for the whole process.
class LanguageSupport
{
public:
    LanguageSupport() = delete;

    // The code of the interface language in use ("fr", "en"); empty before the first switch.
    static QString currentLanguage();
    static bool setCurrentLanguage(const QString &code);
};
