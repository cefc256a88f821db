/*
 * Names, composes and removes the snapshot pictures of one page. Asking for the path of a page on
 * a template first composes its picture if none exists for the current versions. Composing reads
 * both source pictures, removes the earlier composed ones, then draws and writes the new one. The
 * object keeps only a reference to the page, which must outlive it.
 */
#include "model/site/pagesnapshots.h"

#include "core/foundation/containedfile.h"
#include "core/foundation/filesystemutil.h"
#include "core/foundation/storedfilewriter.h"
#include "model/site/projectcontext.h"
#include "model/site/webpagedata.h"

#include <QByteArray>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QtDebug>

PageSnapshots::PageSnapshots(const WebPageData &page)
    : m_page(page)
{
}

// For example, "index.wpml" gives "index_wpml_snap.png".
QString PageSnapshots::ownFileName(const QString &pageFileName)
{
    QString name = pageFileName;
    name.replace(QLatin1Char('.'), QLatin1Char('_'));
    return name + QStringLiteral("_snap.png");
}

// With ids A and B, "index.wpml" gives "index_wpml_snap.png_A-B": a change of either id gives
// another name.
QString PageSnapshots::composedFileName(const WebPageData *templatePage) const
{
    if (!templatePage)
        return QString();
    // The ids come from the page files: whatever they hold, the name stays
    // a plain file name of the snapshots folder.
    QString name = ownFileName(m_page.fileName()) + QLatin1Char('_') + m_page.modificationId()
                   + QLatin1Char('-') + templatePage->modificationId();
    for (const QChar separator : {QChar(u'/'), QChar(u'\\'), QChar(u'\0')})
        name.replace(separator, QLatin1Char('_'));
    return name;
}

// The stem must follow the same dot replacement as ownFileName(), or nothing matches. "a[1].wpml"
// with "*_*" gives "a[[]1]_wpml_snap.*_*", which matches composed names but not
// "a[1]_wpml_snap.png", where no underscore follows "snap.".
QString PageSnapshots::pattern(const QString &suffix) const
{
    // Wildcard characters in the file name stand for themselves.
    const QString fileName = m_page.fileName();
    QString stem;
    for (const QChar c : fileName) {
        if (c == QLatin1Char('.'))
            stem += QLatin1Char('_');
        else if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('['))
            stem += QLatin1Char('[') + c + QLatin1Char(']');
        else
            stem += c;
    }
    return stem + QStringLiteral("_snap.") + suffix;
}

QString PageSnapshots::path() const
{
    const ProjectContext *context = m_page.projectContext();
    if (!context)
        return QString();
    if (!m_page.usesTemplate())
        return context->snapsFolder() + ownFileName(m_page.fileName());
    const WebPageData *base = m_page.templatePage();
    if (!base)
        return QString();
    // Composing can fail without a result here, so the path returned may name no file.
    updateComposed(false);
    return context->snapsFolder() + composedFileName(base);
}

void PageSnapshots::updateComposed(bool force) const
{
    const ProjectContext *context = m_page.projectContext();
    if (!context || !m_page.usesTemplate())
        return;
    const WebPageData *base = m_page.templatePage();
    if (!base)
        return;
    const QString folder = context->snapsFolder();
    const QString composedPath = folder + composedFileName(base);
    // The name holds both modification ids, so an existing file already shows these versions;
    // force composes it again regardless.
    if (!force && QFileInfo::exists(composedPath))
        return;
    const QString ownPath = folder + ownFileName(m_page.fileName());
    const QString templatePath = folder + ownFileName(base->fileName());
    // Read and written only inside the site.
    const ContainedFile::Folder site = context->siteFolder();
    QByteArray ownBytes;
    QByteArray templateBytes;
    // Both sources are read before anything is removed: if either fails, the earlier composed
    // snapshots stay.
    if (!ContainedFile::read(site, ownPath, WebPageData::MaxFileSize, &ownBytes)
        || !ContainedFile::read(site, templatePath, WebPageData::MaxFileSize, &templateBytes))
        return;

    QString refused;
    // Composed snapshots of earlier versions have other names, so writing the new one would not
    // replace them. The page's own snapshot is spared, and a failed removal is only logged.
    FileSystemUtil::removeFiles(site, folder, pattern(QStringLiteral("*_*")), &refused);
    if (!refused.isEmpty())
        qWarning().noquote() << QStringLiteral("could not remove the snapshots of \"%1\": %2")
                                    .arg(m_page.fileName(), refused);
    const QImage own = QImage::fromData(ownBytes);
    QImage composed = QImage::fromData(templateBytes);
    if (own.isNull() || composed.isNull())
        return;
    // QPainter cannot draw on every format a PNG may decode to, such as indexed colours; this one
    // also keeps transparency.
    composed = composed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        // The block ends the painter before the image is saved. The result has the template
        // picture's size: the page's own is drawn unscaled from the top left corner, and what
        // reaches beyond is cut off.
        QPainter painter(&composed);
        painter.drawImage(QPoint(0, 0), own);
    }
    StoredFileWriter file(composedPath, site);
    // The format is named because the composed file name does not end in ".png". The commit is
    // reached only once the whole picture has been written.
    if (!file.open(QIODevice::WriteOnly) || !composed.save(&file, "PNG") || !file.commit())
        qWarning().noquote() << QStringLiteral("could not write snapshot \"%1\": %2")
                                    .arg(composedPath, file.errorString());
}

void PageSnapshots::removeAll() const
{
    const ProjectContext *context = m_page.projectContext();
    if (!context)
        return;
    // Removed only inside the site: a linked folder of snapshots is left.
    QString refused;
    // The suffix "*" takes the page's own snapshot along with the composed ones of every version.
    FileSystemUtil::removeFiles(context->siteFolder(), context->snapsFolder(),
                                pattern(QStringLiteral("*")), &refused);
    if (!refused.isEmpty())
        qWarning().noquote() << QStringLiteral("could not remove the snapshots of \"%1\": %2")
                                    .arg(m_page.fileName(), refused);
}
