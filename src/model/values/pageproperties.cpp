/*
 * Stores how a page looks behind its contents and which template and footer it names, and turns
 * the background part into CSS. The image record is created with the object and never replaced, so
 * the code uses the pointer without testing it; whether there is a picture is asked from the
 * record itself. Reference operations get the page names by reference and may change them, which
 * also decides how much of the settings is visited.
 */
#include "model/values/pageproperties.h"

#include "core/serialization/xmlmappingcontext.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/output/imagebuildoptions.h"
#include "model/output/projectgeneration.h"
#include "model/resources/imageresource.h"
#include "model/site/resourcereferenceoperation.h"

namespace {

const QColor White(255, 255, 255);

} // namespace

PageProperties::PageProperties()
    : m_color(White)
    , m_image(std::make_unique<ImageResource>())
{
}

// The image record has to exist before the assignment operator runs, because that copies into the
// record rather than replacing the pointer. Two objects therefore never share an image record.
PageProperties::PageProperties(const PageProperties &other)
    : XmlMapping(other)
    , m_image(std::make_unique<ImageResource>())
{
    *this = other;
}

PageProperties &PageProperties::operator=(const PageProperties &other)
{
    if (this == &other)
        return *this;
    bg_repeat_v = other.bg_repeat_v;
    bg_repeat_h = other.bg_repeat_h;
    type_bg_img = other.type_bg_img;
    bg_img_static = other.bg_img_static;
    template_name = other.template_name;
    page_footer = other.page_footer;
    custom_page_name = other.custom_page_name;
    head_code = other.head_code;
    template_page_height = other.template_page_height;
    m_color = other.m_color;
    *m_image = *other.m_image;
    // Goes through setWorkspace(), so a copy takes over just the size and the centred flag.
    setWorkspace(other.m_workspace);
    return *this;
}

PageProperties::~PageProperties() = default;

QString PageProperties::backgroundImageName() const
{
    return m_image->imageName();
}

// The operation must not be null. A name changed by a page link removal is reported as a match,
// which makes WebPageData save the page afterwards. The match is only ever set here, never
// cleared, so one found earlier in the page stays.
void PageProperties::applyOperation(ResourceReferenceOperation *operation,
                                    const QString &ownerName)
{
    const bool removingPageLinks =
        operation->type() == ResourceReferenceOperation::REMOVE_LINK_INTERNAL_PAGES;
    const QString previousTemplate = template_name;
    operation->visitPageName(template_name, ownerName);
    if (removingPageLinks && template_name != previousTemplate)
        operation->setMatched(true);
    // Tests the name as the operation left it: when the template link was just removed, the image
    // and footer are visited in the same call.
    if (template_name.isEmpty()) {
        operation->visitImage(*m_image, ownerName);
        const QString previousFooter = page_footer;
        operation->visitPageName(page_footer, ownerName);
        if (removingPageLinks && page_footer != previousFooter)
            operation->setMatched(true);
    }
}

QString PageProperties::backgroundCss(HTMLGenerationContext *context) const
{
    // Comes before the output test, because a pass that writes nothing must still announce the
    // image for building.
    if (context && context->generation())
        context->generation()->addImage(context, m_image.get(), ImageBuildOptions());
    if (context && !context->isOutputEnabled())
        return QString();

    QString css;
    if (m_image->hasImage()) {
        const HTMLElementTemplateContext templateContext(context);
        css += QStringLiteral("background-image:url('")
            + m_image->publishedUrl(context ? &templateContext : nullptr) + QStringLiteral("');");
        // Both flags set need no declaration, since CSS repeats in both directions by default.
        // Only bg_repeat_v set gives repeat-y, only bg_repeat_h gives repeat-x, neither gives
        // no-repeat.
        if (bg_repeat_v && !bg_repeat_h)
            css += QStringLiteral("background-repeat: repeat-y;");
        else if (!bg_repeat_v && bg_repeat_h)
            css += QStringLiteral("background-repeat: repeat-x;");
        else if (!bg_repeat_v && !bg_repeat_h)
            css += QStringLiteral("background-repeat: no-repeat;");
    }
    if (bg_img_static)
        css += QStringLiteral("background-attachment:fixed;");
    const QColor colour = m_color.color();
    // HexRgb writes six digits without alpha, so the default white becomes
    // "background-color:#ffffff;". An invalid colour adds no declaration.
    if (colour.isValid())
        css += QStringLiteral("background-color:") + colour.name(QColor::HexRgb)
            + QLatin1Char(';');
    return css;
}

void PageProperties::setWorkspace(const ProjectPageSize &size)
{
    m_workspace.setSize(size.size());
    m_workspace.setCentered(size.isCentered());
}

void PageProperties::xmlSerialize(XmlMappingContext *ctx)
{
    // A page without a picture stores no "img" element. Reading always tries the element, since
    // whether there is a picture is not known before.
    if (ctx->isReading() || m_image->hasImage())
        mapObject(ctx, QStringLiteral("img"), m_image.get());

    mapObject(ctx, QStringLiteral("color"), &m_color);
    // An invalid or fully transparent colour in the record falls back to white. This happens on
    // reading only, so writing never alters the colour of a page in memory.
    if (ctx->isReading() && (!m_color.isValid() || m_color.color().alpha() == 0))
        m_color = TrelmColor(White);

    mapInt(ctx, QStringLiteral("type_bg_img"), &type_bg_img);
    mapBool(ctx, QStringLiteral("bg_img_static"), &bg_img_static);
    mapBool(ctx, QStringLiteral("bg_repeat_v"), &bg_repeat_v);
    mapBool(ctx, QStringLiteral("bg_repeat_h"), &bg_repeat_h);
    mapString(ctx, QStringLiteral("template_name"), &template_name);
    mapObject(ctx, QStringLiteral("workspace"), &m_workspace);
    mapString(ctx, QStringLiteral("page_footer"), &page_footer);
    mapString(ctx, QStringLiteral("custom_page_name"), &custom_page_name);
    mapString(ctx, QStringLiteral("head_code"), &head_code);
    mapInt(ctx, QStringLiteral("template_page_height"), &template_page_height);
}
