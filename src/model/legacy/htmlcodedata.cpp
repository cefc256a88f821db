/*
 * Keeps a block of HTML code together with a list of the site files that the code names in
 * bracketed markers. The markers and the list are separate records: attachReferencedFiles()
 * rebuilds the list from the markers, while validateInternalUrls() goes the other way and rewrites
 * the markers that the list does not cover. The list therefore has to be up to date before the
 * markers are validated.
 */
#include "model/legacy/htmlcodedata.h"

#include "core/serialization/xmlmappingcontext.h"
#include "model/site/resourcereferenceoperation.h"

#include <QFileInfo>
#include <QRegularExpression>

const QString HtmlCodeData::fileMarker = QStringLiteral("ZU_INTERN_URL");
const QString HtmlCodeData::invalidFileMarker = QStringLiteral("ZU_INTERN_URL[*invalid*]");
const QString HtmlCodeData::fileMarkerPattern = QStringLiteral("ZU_INTERN_URL\\[([^\\]]+)\\]");

namespace {

// The name that the marker pattern captures from invalidFileMarker, by which a marker already
// broken is recognised.
const QString InvalidName = QStringLiteral("*invalid*");

const QRegularExpression &markerPattern()
{
    // Compiled on the first call and kept, so that later scans do not parse the expression again.
    static const QRegularExpression pattern(HtmlCodeData::fileMarkerPattern);
    return pattern;
}

} // namespace

HtmlCodeData::HtmlCodeData() = default;

HtmlCodeData::~HtmlCodeData() = default;

void HtmlCodeData::xmlSerialize(XmlMappingContext *ctx)
{
    // Read before "code_html", which therefore has the last word when a file holds both.
    if (ctx->isReading()) {
        QString earlierCode;
        if (mapString(ctx, QStringLiteral("code"), &earlierCode) && !earlierCode.isEmpty())
            m_code = earlierCode.replace(QStringLiteral("TRELMATIC_URL"), fileMarker);
    }
    mapString(ctx, QStringLiteral("code_html"), &m_code);
    mapBool(ctx, QStringLiteral("active"), &m_active);
    // A list read from an absent element would come out empty.
    const QString attachedFiles = QStringLiteral("attached_files");
    if (ctx->isWriting() || hasChildElement(ctx, attachedFiles))
        mapObject(ctx, attachedFiles, &m_attachedFiles);
}

void HtmlCodeData::clearAttachedFiles()
{
    m_attachedFiles.clear();
}

void HtmlCodeData::addAttachedFile(const QString &name)
{
    HyperLink link;
    link.setTypeValue(HyperLink::FileLink);
    link.setUrl(name);
    m_attachedFiles.append(link);
}

QString HtmlCodeData::fileReference(const QString &name)
{
    return fileMarker + QLatin1Char('[') + name + QLatin1Char(']');
}

QStringList HtmlCodeData::referencedFiles() const
{
    QStringList names;
    QRegularExpressionMatchIterator markers = markerPattern().globalMatch(m_code);
    while (markers.hasNext())
        names.append(markers.next().captured(1));
    return names;
}

void HtmlCodeData::attachReferencedFiles()
{
    m_attachedFiles.clear();
    for (const QString &name : referencedFiles()) {
        // A broken marker names no file: attached, it would be looked for
        // and sent at every publication.
        if (name != InvalidName)
            addAttachedFile(name);
    }
}

bool HtmlCodeData::isAttached(const QString &name) const
{
    for (const HyperLink &link : m_attachedFiles) {
        if (link.isFileLink() && link.trimmedUrl() == name)
            return true;
    }
    return false;
}

void HtmlCodeData::validateInternalUrls(bool checkExists, const QString &folder)
{
    QString checked;
    int done = 0;
    QRegularExpressionMatchIterator markers = markerPattern().globalMatch(m_code);
    while (markers.hasNext()) {
        const QRegularExpressionMatch marker = markers.next();
        const QString name = marker.captured(1);
        // With only a.png attached, ZU_INTERN_URL[a.png] stays and ZU_INTERN_URL[b.png] becomes
        // ZU_INTERN_URL[*invalid*]. A marker already broken comes out the same either way, so a
        // second run changes nothing more there.
        const bool valid = !name.isEmpty() && isAttached(name)
                           && (!checkExists || QFileInfo::exists(folder + name));
        // The text between the last marker and this one is copied as it is. The positions count in
        // m_code, which must not change before the loop is over.
        checked += m_code.midRef(done, marker.capturedStart() - done);
        checked += valid ? marker.captured() : invalidFileMarker;
        done = marker.capturedEnd();
    }
    checked += m_code.midRef(done);
    m_code = checked;
}

void HtmlCodeData::applyOperation(ResourceReferenceOperation *operation)
{
    if (!operation)
        return;
    for (HyperLink &link : m_attachedFiles)
        operation->visitHyperLink(link, operation->ownerName());
}
