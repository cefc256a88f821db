/*
 * Holds what page components have in common: identity, storage, pasting, reference operations,
 * geometry and CSS. Derived classes supply their markup through generateHtml() and opt into a
 * background through hasBackground(), which the reference operations and the content area both
 * consult. Position, stacking and rotation are written into the CSS as marked placeholders, and
 * appendPlacedHtml() has them replaced in the finished HTML. The stored position and size describe
 * the unrotated size but the corner of the turned box, a convention the bounds and the CSS must
 * both follow.
 */
#include "model/site/trelmdatageneric.h"

#include "core/foundation/containedpath.h"
#include "core/foundation/graphicsutils.h"
#include "core/serialization/componentclipboardcontext.h"
#include "core/foundation/htmlcsshelpers.h"
#include "core/foundation/textutils.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/site/trelmlanguagedatageneric.h"
#include "core/serialization/wysiwygcomponentgeometricdata.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/output/imagebuildoptions.h"
#include "model/output/projectgeneration.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "core/values/dropshadowvalue.h"

#include <QtDebug>

#include <atomic>
#include <cmath>

namespace {

// Every component writes three or four: appended part by part into one
// text, a pattern filled twice costs more.
QString numericPlaceholder(const char *name, int value)
{
    // ZU_ZINDEX with 5 gives #_ZU_ZINDEX_(5)#. The names used must match those appendPlacedHtml()
    // lists.
    const QLatin1String marker(name);
    QString text;
    // The fixed parts take six characters, which leaves ten for the number; a longer one only
    // makes the text grow.
    text.reserve(marker.size() + 16);
    text += QLatin1String("#_");
    text += marker;
    text += QLatin1String("_(");
    text += QString::number(value);
    text += QLatin1String(")#");
    return text;
}

} // namespace

TrelmDataGeneric::TrelmDataGeneric()
{
    // A component has an id from construction on; reading a stored one may replace it.
    generateUnid();
}

TrelmDataGeneric::~TrelmDataGeneric() = default;

void TrelmDataGeneric::xmlSerialize(XmlMappingContext *ctx)
{
    WysiwygDataGeneric::xmlSerialize(ctx);
    mapString(ctx, QStringLiteral("unid"), &unid);
    // A missing id is filled in before the plain name test below, so it is not reported as a
    // replaced name.
    if (ctx->isReading() && unid.isEmpty())
        generateUnid();
    // The unid names the component's own folder and files in the published
    // site: one that is no plain name would lead elsewhere, and is renewed.
    if (ctx->isReading() && !ContainedPath::isPlainStoredFileName(unid)) {
        // Kept for the warning only, since generateUnid() overwrites the member.
        const QString stored = unid;
        generateUnid();
        qWarning().noquote()
            << QStringLiteral("component id replaced, it is no plain name: \"%1\" by \"%2\"")
                   .arg(stored, unid);
        ctx->noteReplacedName();
    }
    mapStringList(ctx, QStringLiteral("hidden_langs"), &hidden_langs);
    mapBool(ctx, QStringLiteral("text_vector"), &text_vector);
}

void TrelmDataGeneric::mapData(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("background"), &background);
}

void TrelmDataGeneric::assignData(const WysiwygDataGeneric *other)
{
    WysiwygDataGeneric::assignData(other);
    // The page file name is not among the values xmlSerialize() maps in this class, so it is
    // carried over by hand. Components of another kind have none to give.
    if (const auto *component = dynamic_cast<const TrelmDataGeneric *>(other))
        m_pageFileName = component->m_pageFileName;
}

// Unlike pasteInto(), this changes only the id and the layer; the page file name and all
// references stay as they are.
void TrelmDataGeneric::renewIdentity()
{
    generateUnid();
    geometry.layer = -1;
}

bool TrelmDataGeneric::pasteInto(const ComponentClipboardContext &source,
                                 const ComponentClipboardContext &target)
{
    // Within one site the pasted references still lead to the same images and pages, so only a
    // paste from another site has to adapt them.
    const bool sameSite = source.key == target.key;
    const bool result = WysiwygDataGeneric::pasteInto(source, target);
    // Renewed after the base class has taken the data over, so that an id brought along with it
    // cannot survive.
    generateUnid();
    WebProject *project = WebProject::current();
    // The data is already pasted and has its new id here; what is left undone is the page name,
    // the images and the references.
    if (!project)
        return false;
    setPageFileName(project->loadPage(target.page()));
    if (!sameSite) {
        // Images come over from the other site; its pages and files do not.
        project->importImages(this, source.resourcePath());
        // Runs after the image import, which must still see the references as they were pasted.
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
    // Memory addresses are reused as soon as an object is freed, so two
    // components made within one millisecond could share an address and a
    // time stamp; a sequence number cannot repeat within the process, and
    // the time stamp tells processes apart.
    static std::atomic<quint32> sequence{0};
    // Relaxed ordering is enough: only the uniqueness of the number matters, no other data is
    // handed between threads through it.
    const quint32 number = sequence.fetch_add(1, std::memory_order_relaxed);
    // Base 36 keeps the number short and made of digits and small letters: 35 becomes z and 36
    // becomes 10.
    unid = QString::number(number, 36) + TextUtils::timestampId();
}

QString TrelmDataGeneric::elementId() const
{
    // The unid may begin with a digit, which a CSS id selector does not accept unescaped; the
    // prefix makes the element id begin with a letter.
    return QStringLiteral("zu-id-") + unid;
}

QString TrelmDataGeneric::pageFileName() const
{
    return m_pageFileName;
}

void TrelmDataGeneric::setPageFileName(const WebPageData *page)
{
    // A null page leaves the former name in place, so the result of loadPage() can be passed in
    // untested.
    if (page)
        m_pageFileName = page->fileName();
}

void TrelmDataGeneric::applyOperation(ResourceReferenceOperation *operation)
{
    // Set before the background and the language records are visited, so that the operation knows
    // which component they belong to.
    operation->setCurrentElement(this);
    if (hasBackground())
        background.applyOperation(operation);

    switch (operation->type()) {
    case ResourceReferenceOperation::TYPE_OP_COPY_LANG_DATAS: {
        // One language's records replace another's; no reference changes.
        WysiwygLanguageData *source = lang_datas.languageData(operation->language, false, QString());
        WysiwygLanguageData *target =
            lang_datas.languageData(operation->targetLanguage, false, QString());
        // Cloned before the target is removed, because with equal languages both pointers name the
        // same record. Copying fr to en drops the en record and appends a clone of the fr one
        // relabelled en; without an fr record the en one is still dropped.
        std::unique_ptr<XmlMapping> copy = source ? source->clone() : nullptr;
        if (target)
            lang_datas.remove(target);
        // Ownership passes from copy to the new pointer only once the cast has succeeded;
        // otherwise copy still deletes the clone. Without release() the record would be deleted
        // twice.
        if (auto *record = dynamic_cast<WysiwygLanguageData *>(copy.get())) {
            copy.release();
            record->lang = operation->targetLanguage;
            lang_datas.append(std::unique_ptr<WysiwygLanguageData>(record));
        }
        return;
    }
    case ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE:
        for (int i = 0; i < lang_datas.count(); ++i) {
            auto *record = dynamic_cast<TrelmLanguageDataGeneric *>(lang_datas.at(i));
            // An empty language stands for all of them; otherwise only the records of that
            // language are visited.
            if (record && (operation->language.isEmpty() || record->lang == operation->language))
                record->applyOperation(operation);
        }
        return;
    default:
        // Other operations reach the records of every language, whatever language the operation
        // carries.
        for (int i = 0; i < lang_datas.count(); ++i) {
            if (auto *record = dynamic_cast<TrelmLanguageDataGeneric *>(lang_datas.at(i)))
                record->applyOperation(operation);
        }
        return;
    }
}

QList<PageDeadEnd> TrelmDataGeneric::deadEndsWithout(const QString &pageName)
{
    Q_UNUSED(pageName)
    return {};
}

bool TrelmDataGeneric::removeDeadEndsWithout(const QString &pageName)
{
    Q_UNUSED(pageName)
    return false;
}

void TrelmDataGeneric::touchGenerationResources()
{
}

bool TrelmDataGeneric::isEmbeddedObject() const
{
    return false;
}

bool TrelmDataGeneric::hasContent() const
{
    return true;
}

// An override returning true makes applyOperation() visit the background and contentRect() take
// border and corners off the area.
bool TrelmDataGeneric::hasBackground() const
{
    return false;
}

QString TrelmDataGeneric::generateHtml(HTMLElementTemplateContext *context)
{
    Q_UNUSED(context)
    return QString();
}

void TrelmDataGeneric::generateElement(HTMLGenerationContext *context, int zOrder)
{
    Q_UNUSED(zOrder)
    ProjectGeneration *generation = context ? context->generation() : nullptr;
    // A null context leaves generation null, and then no image is added.
    if (generation && background.image().hasImage())
        generation->addImage(context, &background.image(), ImageBuildOptions());
}

QStringList TrelmDataGeneric::libraryGroups() const
{
    return QStringList();
}

bool TrelmDataGeneric::writesOtherComponents() const
{
    return false;
}

void TrelmDataGeneric::appendPlacedHtml(HTMLGenerationContext *context, int zIndex)
{
    // Tested before generateHtml() is called, so an override does no work while output is switched
    // off.
    if (!context || !context->isOutputEnabled())
        return;
    HTMLElementTemplateContext templateContext(context);
    QString html = generateHtml(&templateContext);
    // Each placeholder positionCss() can write has to be listed here; one left out would stay in
    // the page as raw text.
    HTMLElementTemplateContext::replaceNumericPlaceholders(
        html, {{QStringLiteral("ZU_POSITIONX"), 0, false},
               {QStringLiteral("ZU_POSITIONY"), 0, false},
               {QStringLiteral("ZU_ZINDEX"), zIndex, true},
               {QStringLiteral("ZU_ROTATION"), 0, false}});
    context->append(html);
}

bool TrelmDataGeneric::isShownInLanguage(const WebPageData *page, const QString &language) const
{
    if (!page || !page->isMultilanguage())
        return true;
    QString shownLanguage = language;
    // An empty language falls back to the message language of the page's project. With fr in
    // hidden_langs the component is hidden for fr and shown for en; FR would not match, as letter
    // case counts.
    if (shownLanguage.isEmpty()) {
        if (const WebProject *project = page->project())
            shownLanguage = project->messageLanguage();
    }
    return !hidden_langs.contains(shownLanguage, Qt::CaseSensitive);
}

QRect TrelmDataGeneric::rect() const
{
    return QRect(geometry.pos, geometry.size);
}

QRect TrelmDataGeneric::rotatedBounds() const
{
    if (geometry.rot == 0)
        return rect();
    // The stored position is the top-left corner of the turned box.
    const int angle = (geometry.rot + 360) % 360;
    // A box of 100 by 40 turned by 90 degrees gives bounds of 40 by 100 at the same position; a
    // stored turn of -90 has become 270 by now.
    const QRectF box =
        WysiwygComponentGeometricData::rotatedBoundingBox(QSizeF(geometry.size), angle);
    return QRect(geometry.pos, QSize(GraphicsUtils::roundHalfUp(box.width()),
                                     GraphicsUtils::roundHalfUp(box.height())));
}

QRect TrelmDataGeneric::contentRect() const
{
    // This QRect constructor takes both corners as inside the area, hence the minus one: 100 by 40
    // runs from 0,0 to 99,39.
    QRect area(QPoint(0, 0), QPoint(geometry.size.width() - 1, geometry.size.height() - 1));
    if (!hasBackground())
        return area;
    const int border = background.border_size;
    area.adjust(border, border, -border, -border);

    // With neither one nor four radii, only the border is taken off.
    QList<int> radii = background.cornerSizes();
    // One stored radius stands for all four corners.
    if (radii.size() == 1)
        radii = {radii.at(0), radii.at(0), radii.at(0), radii.at(0)};
    if (radii.size() == 4) {
        // How far a rounded corner cuts into the box along its diagonal.
        const double cut = 1.0 - std::cos(0.785);
        // The cut is about 0.293 of the radius, rounded down to whole pixels. For 100 by 40 with
        // border 2 and all radii 20, each side moves in by 5 more, so the area runs from 7,7 to
        // 92,32.
        area.setLeft(area.left() + int(radii.at(0) * cut));
        area.setTop(area.top() + int(radii.at(1) * cut));
        area.setRight(area.right() - int(radii.at(2) * cut));
        area.setBottom(area.bottom() - int(radii.at(3) * cut));
    }
    return area;
}

QString TrelmDataGeneric::positionCss(const HTMLElementTemplateContext *context, int zIndex) const
{
    // Without a context the stored position is used with no offset.
    QPoint position = geometry.pos;
    if (context)
        position += context->positionOffset();
    int x = position.x();
    int y = position.y();

    QString css = QStringLiteral("position:absolute;");
    const int rot = geometry.rot;
    if (rot != 0) {
        // The element turns about its top-left corner; it moves right and
        // down by the part of its turned box that lies left of and above
        // that corner, so the turned box starts at the stored position.
        const QRectF box =
            WysiwygComponentGeometricData::rotatedBoundingBox(QSizeF(geometry.size), rot);
        // Holds the closing bracket and semicolon too, so each line below completes a declaration
        // such as rotate(#_ZU_ROTATION_(90)#deg);
        const QString angle = numericPlaceholder("ZU_ROTATION", rot) + QStringLiteral("deg);");
        css += QStringLiteral("-webkit-transform:rotate(") + angle;
        css += QStringLiteral("-moz-transform:rotate(") + angle;
        css += QStringLiteral("-o-transform:rotate(") + angle;
        css += QStringLiteral("-ms-transform:rotate(") + angle;
        css += QStringLiteral("-webkit-transform-origin:0 0;-moz-transform-origin:top left;"
                              "-o-transform-origin:0 0;-ms-transform-origin:0 0;");
        // A box of 100 by 40 at x 10, turned by 90 degrees, reaches 40 to the left of its corner:
        // box.x() is -40 and x becomes 50.
        x = int(x - box.x());
        y = int(y - box.y());
        css += QStringLiteral("-ms-transform-offset:%1 %2;")
                   .arg(GraphicsUtils::roundHalfUp(box.x()))
                   .arg(GraphicsUtils::roundHalfUp(box.y()));
    }
    // Written as placeholders rather than plain numbers, so the values can still be changed in the
    // finished HTML. x and y already include the context's offset and the shift for the rotation.
    css += QLatin1String("z-index:");
    css += numericPlaceholder("ZU_ZINDEX", zIndex);
    css += QLatin1String(";left:");
    css += numericPlaceholder("ZU_POSITIONX", x);
    css += QLatin1String("px;top:");
    css += numericPlaceholder("ZU_POSITIONY", y);
    css += QLatin1String("px;");
    return css;
}

QString TrelmDataGeneric::sizeCss(const HTMLElementTemplateContext *context, int zIndex) const
{
    // The border is drawn outside the CSS size.
    const int border = background.border_size;
    QString css = positionCss(context, zIndex);
    css += QLatin1String("width:");
    // A width of 200 with a border of 5 is written as 190; the border on both sides brings the
    // element back to 200.
    css += QString::number(geometry.size.width() - 2 * border);
    css += QLatin1String("px;height:");
    css += QString::number(geometry.size.height() - 2 * border);
    css += QLatin1String("px;");
    return css;
}

QString TrelmDataGeneric::backgroundCss(const HTMLElementTemplateContext *context) const
{
    // The full size, border included, unlike the reduced one sizeCss() writes.
    const QSize size = geometry.size;
    return HtmlCssHelpers::borderRadiusCss(background.cornerSizes(), &size)
        + HtmlCssHelpers::borderCss(background.border_size, background.border_color.color())
        + background.shadow().cssText(false)
        + background.css(context ? context->pageContext() : nullptr, size);
}
