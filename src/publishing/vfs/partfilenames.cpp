#include "publishing/vfs/partfilenames.h"

#include "core/foundation/partfilemarks.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

const QLatin1String PhpSuffix(".php");
// The longest name of one part that the file systems take, in bytes.
constexpr int LongestName = 255;
// The hexadecimal digits of the digest that tells two cut names apart.
constexpr int DigestLength = 16;

// name, of core and then suffix, as its part and aside names begin: itself,
// or, where the longest mark would take it past the file systems' limit, a
// head of core cut at a character's end, then a digest of the whole name,
// which keeps apart two long names that begin alike.
QString stem(const QString &core, const QString &suffix)
{
    const QByteArray whole = (core + suffix).toUtf8();
    if (whole.size() + PartFileMarks::LongestAddition <= LongestName)
        return core;
    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash(whole, QCryptographicHash::Sha256).toHex().left(DigestLength));
    const int room = LongestName - PartFileMarks::LongestAddition - suffix.toUtf8().size() - 1
                     - DigestLength;
    QString head;
    int bytes = 0;
    for (int at = 0; at < core.size();) {
        const int units = core.at(at).isHighSurrogate() && at + 1 < core.size() ? 2 : 1;
        const int size = core.mid(at, units).toUtf8().size();
        if (bytes + size > room)
            break;
        head += core.mid(at, units);
        bytes += size;
        at += units;
    }
    return head + QLatin1Char('~') + digest;
}

QString marked(const QString &target, const QString &mark)
{
    const int nameAt = target.lastIndexOf(QLatin1Char('/')) + 1;
    const QString name = target.mid(nameAt);
    const int cut = name.endsWith(PhpSuffix, Qt::CaseInsensitive) ? name.size() - PhpSuffix.size()
                                                                  : name.size();
    const QString suffix = name.mid(cut);
    return target.left(nameAt) + stem(name.left(cut), suffix) + mark + suffix;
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

QString PartFileNames::markedPartTarget(const QString &target)
{
    return marked(target, QString());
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
