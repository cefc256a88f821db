/*
 * Holds the identity, page name, language masking and turned bounds of a page component's data. An
 * object has an identifier from construction on; reading puts the stored one in its place, while
 * renewing or pasting makes another, and the HTML id follows it. Pasting runs the base step first,
 * then adapts references through operations handed to applyOperation.
 */
#include "editor/trelmdatageneric.h"

#include "core/componentclipboardcontext.h"
#include "core/textutils.h"
#include "core/xmlmappingcontext.h"
#include "editor/wysiwygcomponent.h"
#include "model/resourcereferenceoperation.h"
#include "model/webpagedata.h"
#include "model/webproject.h"

TrelmDataGeneric::TrelmDataGeneric()
{
    generateUnid();
}

TrelmDataGeneric::~TrelmDataGeneric() = default;

void TrelmDataGeneric::xmlSerialize(XmlMappingContext *ctx)
{
    WysiwygDataGeneric::xmlSerialize(ctx);
    mapString(ctx, QStringLiteral("unid"), &unid);
    // Only a read fills in a missing identifier; writing stores unid as it stands.
    if (ctx->isReading() && unid.isEmpty())
        generateUnid();
    mapStringList(ctx, QStringLiteral("hidden_langs"), &hidden_langs);
    mapBool(ctx, QStringLiteral("text_vector"), &text_vector);
}

void TrelmDataGeneric::assignData(const WysiwygDataGeneric *other)
{
    WysiwygDataGeneric::assignData(other);
    // Data of another class has no page name to give, so the present one is kept.
    if (const auto *component = dynamic_cast<const TrelmDataGeneric *>(other))
        m_pageFileName = component->m_pageFileName;
}

void TrelmDataGeneric::renewIdentity()
{
    generateUnid();
    geometry.layer = -1;
}

bool TrelmDataGeneric::pasteInto(const ComponentClipboardContext &source,
                                 const ComponentClipboardContext &target)
{
    const bool sameSite = source.key == target.key;
    const bool result = WysiwygDataGeneric::pasteInto(source, target);
    generateUnid();
    WebProject *project = WebProject::current();
    if (!project)
        return false;
    // When the target page cannot be loaded, the component keeps the page name it had.
    if (WebPageData *page = project->loadPage(target.key_page))
        setPageFileName(page->fileName());
    if (!sameSite) {
        // Images come over from the other site; its pages and files do not.
        project->importImages(this, source.pathResources());
        ResourceReferenceOperation removeLinks(
                ResourceReferenceOperation::REMOVE_ALL_INTERNAL_LINKS);
        applyOperation(&removeLinks);
    }
    // New ids, so that the copy is published again.
    ResourceReferenceOperation resetIds(ResourceReferenceOperation::RESET_ALL_ID_MODIFICATION);
    applyOperation(&resetIds);
    return result;
}

void TrelmDataGeneric::generateUnid()
{
    // The address tells apart the objects alive at one moment, the time
    // stamp the moments.
    const auto address = qint32(quintptr(this));
    // On a 64-bit platform only the low 32 bits of the address remain.
    unid = QString::number(address, 36) + TextUtils::timestampId();
}

QString TrelmDataGeneric::elementId() const
{
    return QStringLiteral("zu-id-") + unid;
}

void TrelmDataGeneric::applyOperation(ResourceReferenceOperation *operation)
{
    operation->setCurrentElement(this);
}

void TrelmDataGeneric::touchGenerationResources()
{
}

QString TrelmDataGeneric::pageFileName() const
{
    return m_pageFileName;
}

void TrelmDataGeneric::generateElement(HTMLGenerationContext *context, int zOrder)
{
    Q_UNUSED(context)
    Q_UNUSED(zOrder)
}

QStringList TrelmDataGeneric::libraryGroups() const
{
    return QStringList();
}

bool TrelmDataGeneric::isShownInLanguage(const WebPageData *page, const QString &language) const
{
    // Without a page, or on a page in one language, the hidden languages are not consulted.
    return !(page && page->isMultilanguage() && hidden_langs.contains(language));
}

QRect TrelmDataGeneric::rotatedBounds() const
{
    // Brings the angle into 0 to 359: -90 becomes 270 and 450 becomes 90. A 100 by 40 box turned
    // by 90 then gives a 40 by 100 rectangle at the same position.
    const int angle = ((geometry.rot % 360) + 360) % 360;
    if (angle == 0)
        return QRect(geometry.pos, geometry.size);
    // The stored position is the top-left corner of the turned box.
    const QRectF box = WysiwygComponent::rotatedBoundingBox(QSizeF(geometry.size), angle);
    return QRect(geometry.pos, QSize(qRound(box.width()), qRound(box.height())));
}
