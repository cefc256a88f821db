#include "help/helpsourcecompiler.h"

#include <QCoreApplication>
#include <QRegularExpression>

QString HelpSourceCompiler::aliasToUrl(const QString &alias)
{
    if (alias.startsWith(QLatin1String("http")) || alias.isEmpty())
        return alias;
    if (!alias.contains(QLatin1Char('#')))
        return alias + QLatin1String(".html");
    const QStringList parts = alias.split(QLatin1Char('#'), Qt::SkipEmptyParts);
    return QStringLiteral("%1.html#%2").arg(parts.value(0), parts.value(1));
}

QPair<QString, QString> HelpSourceCompiler::applicationInfo()
{
    static const QRegularExpression pattern(QStringLiteral("(\\w+)(\\s+[\\.\\d]+)?"));
    const QString applicationName = QCoreApplication::applicationName();
    QString name;
    QString version;
    const QRegularExpressionMatch match = pattern.match(applicationName);
    if (match.hasMatch()) {
        name = match.captured(1);
        version = match.captured(2);
    }
    if (name.isEmpty())
        name = applicationName;
    if (version.isEmpty())
        version = QStringLiteral("1.0");
    return qMakePair(name.trimmed().toLower(), version.trimmed().toLower());
}
