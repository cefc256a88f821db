#pragma once

#include <QString>
#include <QStringList>

// Text and identifier helpers shared by the whole program. They keep no state
// of their own and may run in any thread.
class TextUtils
{
public:
    TextUtils() = delete;

    // The first of base + ext, base + "0" + ext, base + "1" + ext, ... that is
    // not in takenNames (exact comparison). A "." is put in front of a
    // non-empty extension that lacks one. An empty base never yields the bare
    // extension.
    static QString uniqueName(const QStringList &takenNames, const QString &baseName,
                              const QString &extension);
    // As uniqueName, with the suffix appended unchanged.
    static QString uniqueNameWithSuffix(const QStringList &takenNames, const QString &baseName,
                                        const QString &suffix);
};
