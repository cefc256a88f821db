#include "publishing/vfs/partfilenames.h"

#include "core/foundation/partfilemarks.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

const QLatin1String PhpSuffix(".php");

QString marked(const QString &target, const QString &mark)
{
    if (!target.endsWith(PhpSuffix, Qt::CaseInsensitive))
        return target + mark;
    const int cut = target.size() - PhpSuffix.size();
    return target.left(cut) + mark + target.mid(cut);
}

} // namespace

QString PartFileNames::part(const QString &target)
{
    return marked(target, PartFileMarks::part());
}

QString PartFileNames::part(const QString &target, const QString &upload)
{
    return marked(target, QLatin1Char('.') + upload + PartFileMarks::part());
}

QString PartFileNames::uploadMark()
{
    return QStringLiteral("%1").arg(QRandomGenerator::global()->generate(),
                                    PartFileMarks::UploadMarkLength, 16,
                                    QLatin1Char('0'));
}

QString PartFileNames::targetOfMarkedPart(const QString &name)
{
    static const QRegularExpression markedPart(
        QRegularExpression::anchoredPattern(
            QStringLiteral("(.+)\\.[0-9a-f]{%1}%2(\\.[pP][hH][pP])?")
                .arg(PartFileMarks::UploadMarkLength)
                .arg(QRegularExpression::escape(PartFileMarks::part()))),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = markedPart.match(name);
    if (!match.hasMatch())
        return QString();
    return match.captured(1) + match.captured(2);
}

QString PartFileNames::aside(const QString &target)
{
    return marked(target, PartFileMarks::aside());
}

QStringList PartFileNames::formerNames(const QString &target)
{
    if (!target.endsWith(PhpSuffix, Qt::CaseInsensitive))
        return QStringList();
    return {target + PartFileMarks::part(), target + PartFileMarks::aside()};
}

QStringList PartFileNames::leftoverNames(const QString &target)
{
    return QStringList{part(target), aside(target)} + formerNames(target);
}
