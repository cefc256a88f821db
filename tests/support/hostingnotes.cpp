#include "support/hostingnotes.h"

#include "testpaths.h"

#include <QFile>
#include <QStringList>

namespace HostingNotes {

QString block(const QString &start, const QString &end)
{
    QFile readme(QLatin1String(TestPaths::SourceDir) + QStringLiteral("/README.md"));
    if (!readme.open(QIODevice::ReadOnly))
        return QString();
    const QStringList lines = QString::fromUtf8(readme.readAll()).split(QLatin1Char('\n'));
    QStringList found;
    for (const QString &line : lines) {
        const QString text = line.trimmed();
        if (found.isEmpty() && !text.startsWith(start))
            continue;
        found << text;
        if (end.isEmpty() || text.startsWith(end))
            break;
    }
    return found.join(QLatin1Char('\n'));
}

} // namespace HostingNotes
