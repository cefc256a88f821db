#include "publishing/vfs/partfilenames.h"

#include "core/foundation/partfilemarks.h"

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
