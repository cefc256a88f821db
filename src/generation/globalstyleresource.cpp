#include "generation/globalstyleresource.h"

#include "core/theme/globaluipalette.h"
#include "core/foundation/htmlcsshelpers.h"
#include "model/output/generatedfile.h"
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/resources/siteglobalsettingsresource.h"
#include "model/site/webproject.h"


namespace {

QString cssColour(const TrelmColor &colour)
{
    return HtmlCssHelpers::rgbaText(colour.color());
}

QString colourClass(const QString &selector, const TrelmColor &colour)
{
    return selector + QLatin1String("{color:") + cssColour(colour) + QLatin1String(";}\n");
}

} // namespace

const QString GlobalStyleResource::FileName = QStringLiteral("zu_global_style.css");

GlobalStyleResource::GlobalStyleResource()
{
    setFileName(FileName);
}

GlobalStyleResource::~GlobalStyleResource() = default;

bool GlobalStyleResource::buildFile(const GlobalHTMLGenerationContext *context, const QString &path)
{
    return writeStyleSheet(context ? context->project() : nullptr, context, path);
}

bool GlobalStyleResource::writeStyleSheet(WebProject *project,
                                          const GlobalHTMLGenerationContext *context,
                                          const QString &path)
{
    Q_UNUSED(context)
    const auto *settings = project ? dynamic_cast<const SiteGlobalSettingsResource *>(
                                         project->globalSettingsContainer())
                                   : nullptr;
    const GlobalUIPalette palette = settings ? settings->uiPalette() : GlobalUIPalette();

    QString text;
    text += QLatin1String("#zu-dialog-main{background-color:") + cssColour(palette.color_bg)
            + QLatin1String(";color:") + cssColour(palette.color_text) + QLatin1Char(';')
            + HtmlCssHelpers::boxShadowCss(true, 45, 2, 12, QColor(QStringLiteral("#000000")))
            + HtmlCssHelpers::borderRadiusCss(4)
            + HtmlCssHelpers::borderCss(1, QColor::fromRgbF(0, 0, 0, 0.6))
            + QLatin1String("font-family:\"Helvetica\";}\n");
    text += colourClass(QStringLiteral(".zu-theme-color0"), palette.color_bg);
    text += colourClass(QStringLiteral(".zu-theme-color1"), palette.color_1);
    text += colourClass(QStringLiteral(".zu-theme-color2"), palette.color_2);
    text += colourClass(QStringLiteral(".zu-theme-color3"), palette.color_3);
    text += colourClass(QStringLiteral(".zu-theme-text-color"), palette.color_text);
    text += colourClass(QStringLiteral(".zu-theme-text-color2"), palette.color_text2);
    text += QLatin1String("#zu-dialog-title-inner{font-size:20px;font-weight:bold;}\n");
    // As wide as its label in the page's language needs ("Schließen").
    text += QLatin1String("#zu-dialog-bt-close{position:absolute;z-index:100;min-width:40px;"
                          "height:22px;padding:0 6px;white-space:nowrap;font-size:12px;"
                          "font-weight:bold;text-align:center;")
            + HtmlCssHelpers::borderRadiusCss(0, 0, 0, 3) + QLatin1String("}\n");

    const QByteArray bytes = text.toUtf8();
    GeneratedFile file(path);
    return file.open() && file.write(bytes) && file.commit();
}
