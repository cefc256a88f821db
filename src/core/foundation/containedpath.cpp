/*
 * Judges names by their text alone, without looking at the disk. The stricter name tests and
 * join() rest on staysInside(), so a rule added there holds for them as well.
 */
#include "core/foundation/containedpath.h"

#include <QtDebug>

#include <algorithm>

namespace {

bool holdsControlCharacter(const QString &name)
{
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

} // namespace

bool ContainedPath::staysInside(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QChar(0)))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        if (part == QLatin1String("..") || part == QLatin1String("."))
            return false;
        // An empty last part passes, as in "a/b/", which splits into "a", "b" and ""; in "a//b"
        // the empty part stands in the middle and the name is refused.
        if (part.isEmpty() && i + 1 < parts.size())
            return false;
    }
    return true;
}

bool ContainedPath::isPlainStoredName(const QString &name)
{
    return staysInside(name) && !holdsControlCharacter(name);
}

bool ContainedPath::isPlainStoredFileName(const QString &name)
{
    return isPlainStoredName(name) && !name.contains(QLatin1Char('/'));
}

QString ContainedPath::join(const QString &folder, const QString &name)
{
    if (!staysInside(name)) {
        qWarning().noquote() << QStringLiteral("name refused, it leads out of \"%1\": \"%2\"")
                                    .arg(folder, name);
        return QString();
    }
    return folder + name;
}

bool ContainedPath::fitsPublication(const QString &name)
{
    const QStringList parts = name.split(QLatin1Char('/'));
    return std::all_of(parts.cbegin(), parts.cend(), [](const QString &part) {
        // Counted in UTF-8 bytes, as the limit is: "é" is one character but takes two.
        return part.toUtf8().size() <= LongestPublishedPart;
    });
}
