#include "publishing/vfs/partfilenames.h"

namespace {

const QLatin1String PartMark(".quillora-part");
const QLatin1String AsideMark(".quillora-old");
const QLatin1String PhpSuffix(".php");

QString marked(const QString &target, QLatin1String mark)
{
    if (!target.endsWith(PhpSuffix, Qt::CaseInsensitive))
        return target + mark;
    const int cut = target.size() - PhpSuffix.size();
    return target.left(cut) + mark + target.mid(cut);
}

} // namespace

QString PartFileNames::part(const QString &target)
{
    return marked(target, PartMark);
}

QString PartFileNames::aside(const QString &target)
{
    return marked(target, AsideMark);
}

QStringList PartFileNames::formerNames(const QString &target)
{
    if (!target.endsWith(PhpSuffix, Qt::CaseInsensitive))
        return QStringList();
    return {target + PartMark, target + AsideMark};
}

QStringList PartFileNames::leftoverNames(const QString &target)
{
    return QStringList{part(target), aside(target)} + formerNames(target);
}
