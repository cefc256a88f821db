/*
 * Finds a name that is not yet taken by trying the plain one first and then numbers counted up
 * from 0, placed between base and ending.
 */
#include "core/textutils.h"

namespace {

QString firstFreeName(const QStringList &takenNames, const QString &baseName, const QString &tail)
{
    QString basePart = baseName;
    QString candidate = baseName + tail;
    // With "a.x" and "a0.x" taken, "a" and ".x" give "a1.x". An empty base skips the plain
    // candidate, so its first try is "0.x".
    for (int n = 0;; ++n) {
        if (!basePart.isEmpty() && !takenNames.contains(candidate, Qt::CaseSensitive))
            return candidate;
        basePart = baseName + QString::number(n);
        candidate = basePart + tail;
    }
}

} // namespace

QString TextUtils::uniqueName(const QStringList &takenNames, const QString &baseName,
                              const QString &extension)
{
    QString extensionPart;
    if (!extension.isEmpty())
        extensionPart = extension.startsWith(QLatin1Char('.')) ? extension
                                                               : QLatin1Char('.') + extension;
    return firstFreeName(takenNames, baseName, extensionPart);
}

QString TextUtils::uniqueNameWithSuffix(const QStringList &takenNames, const QString &baseName,
                                        const QString &suffix)
{
    return firstFreeName(takenNames, baseName, suffix);
}
