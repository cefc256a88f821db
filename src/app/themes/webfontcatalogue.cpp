#include "app/themes/webfontcatalogue.h"

WebFontCatalogue::WebFontCatalogue() = default;

WebFontCatalogue::~WebFontCatalogue() = default;

void WebFontCatalogue::xmlSerialize(XmlMappingContext *ctx)
{
    Q_UNUSED(ctx)
}

QStringList WebFontCatalogue::standardFonts()
{
    return {QStringLiteral("Arial"), QStringLiteral("Verdana"), QStringLiteral("Helvetica"),
            QStringLiteral("Georgia"), QStringLiteral("Courier"), QStringLiteral("Times"),
            QStringLiteral("Times New Roman")};
}

QStringList WebFontCatalogue::webFontFamilies() const
{
    return QStringList();
}

QString WebFontCatalogue::pageHeadCode() const
{
    // No family of the page is listed by the service yet: no link, and the
    // script declares an empty family list.
    return QStringLiteral("<script type=\"text/javascript\">\n"
                          "var zuWebFontDescription={families:[\n"
                          "]}\n"
                          "</script>\n");
}

QStringList WebFontCatalogue::missingFontsOfProject(WebProject *project)
{
    // Without a family of the service, no font a page uses can be one of
    // its web fonts.
    Q_UNUSED(project)
    return QStringList();
}
