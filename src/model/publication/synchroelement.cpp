#include "model/publication/synchroelement.h"

#include "core/serialization/xmlmappingcontext.h"

SynchroElement::SynchroElement(const QString &name, const QString &id)
    : m_name(name)
    , m_id(id)
{
}

QString SynchroElement::elementName() const
{
    return QStringLiteral("synchro_element");
}

void SynchroElement::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("name"), &m_name);
    mapString(ctx, QStringLiteral("id"), &m_id);
    if (ctx->isReading() || m_generator > 0)
        mapInt(ctx, QStringLiteral("generator"), &m_generator);
}

namespace {

// The folder part of a path, as QFileInfo::path() gives it, followed by
// the highest UTF-16 code unit: a folder's own files then sort after
// everything below it ("a/b" + U+FFFF before "a" + U+FFFF), and folders
// that merely share a beginning sort by name.
QString folderKey(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    QString folder;
    if (slash < 0)
        folder = QStringLiteral(".");
    else if (slash == 0)
        folder = QStringLiteral("/");
    else
        folder = path.left(slash);
    return folder + QChar(0xFFFF);
}

} // namespace

bool SynchroElement::transferLessThan(const SynchroElement &a, const SynchroElement &b)
{
    const int order = QString::compare(folderKey(a.m_remotePath), folderKey(b.m_remotePath),
                                       Qt::CaseSensitive);
    if (order != 0)
        return order < 0;
    return a.m_size < b.m_size;
}
