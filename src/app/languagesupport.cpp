/*
 * Holds the current language code and the list of available codes for the whole process, and
 * passes translation requests on to QCoreApplication. One mutex covers both values. The getters
 * return copies taken under the lock, so callers share no data with a later writer.
 */
#include "languagesupport.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

namespace {

// Read from worker threads (generation, size texts), written by the GUI thread.
QMutex &languageMutex()
{
    static QMutex mutex;
    return mutex;
}

// Returns a reference, so languageMutex() has to be held for as long as it is used.
QString &currentLanguageCode()
{
    static QString code;
    return code;
}

QStringList &availableLanguageCodes()
{
    static QStringList codes;
    return codes;
}

} // namespace

QString LanguageSupport::currentLanguage()
{
    QMutexLocker locker(&languageMutex());
    return currentLanguageCode();
}

bool LanguageSupport::setCurrentLanguage(const QString &code)
{
    QMutexLocker locker(&languageMutex());
    currentLanguageCode() = code;
    return true;
}

QStringList LanguageSupport::availableLanguages()
{
    QMutexLocker locker(&languageMutex());
    return availableLanguageCodes();
}

void LanguageSupport::setAvailableLanguages(const QStringList &codes)
{
    QMutexLocker locker(&languageMutex());
    availableLanguageCodes() = codes;
}

QString LanguageSupport::translate(const char *context, const char *sourceText)
{
    return QCoreApplication::translate(context, sourceText);
}
