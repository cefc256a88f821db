/*
 * Writes one sound as an audio element inside a division, followed by a script that offers the
 * Flash player for the same division. SWFObject replaces the division when a suitable Flash Player
 * is present and otherwise leaves it alone, so the audio element is what remains. Both players get
 * the same address and the same autoplay and loop switches, each in its own notation. The bar
 * colours reach the Flash player alone, since the browser draws its own controls.
 */
#include "components/media/trelmdatasound.h"

#include "components/media/jsobjectdeclaration.h"
#include "components/media/trelmmodulesound.h"
#include "core/foundation/htmlcsshelpers.h"
#include "core/language/languagesupport.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/site/resourcereferenceoperation.h"

#include <QMap>

QUILLORA_XML_CLASS_NAME(TrelmDataSound);

namespace {

// The version query is always written: the site has no setting that drops
// it from generated addresses.
const char PlayerMovie[] = "zu_multimedia/zu_multimedia.swf?v=";

} // namespace

TrelmDataSound::TrelmDataSound() = default;

TrelmDataSound::~TrelmDataSound() = default;

XmlMapping *TrelmDataSound::copyFrom(const XmlMapping *other)
{
    const auto *source = dynamic_cast<const TrelmDataSound *>(other);
    if (!source || source == this)
        return this;
    // The base part brings unid along, so a copy shares its source's playerElementId() until it is
    // given another one.
    static_cast<TrelmDataGeneric &>(*this) = static_cast<const TrelmDataGeneric &>(*source);
    data = source->data;
    return this;
}

WysiwygModuleGeneric *TrelmDataSound::createModule()
{
    return new TrelmModuleSound();
}

void TrelmDataSound::mapData(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("data"), &data);
}

void TrelmDataSound::applyOperation(ResourceReferenceOperation *operation)
{
    TrelmDataGeneric::applyOperation(operation);
    // The options forward the operation to their file link, which lies one level deeper than the
    // base's walk can know of.
    data.applyOperation(operation);
}

QString TrelmDataSound::playerElementId() const
{
    return QStringLiteral("flash-comp-") + unid;
}

QString TrelmDataSound::generateHtml(HTMLElementTemplateContext *context)
{
    if (!context)
        return QString();
    const QString address = data.file.genericWebUrl(context);
    const QRect box = rect();
    // QRect::right() is left + width - 1, so the + 2 makes the block one pixel larger than the
    // box: 200 by 30 becomes 201 by 31. The player's own "lx" and "ly" below use + 1 and stay at
    // 200 and 30.
    const QString blockWidth = QString::number(box.right() - box.left() + 2);
    const QString blockHeight = QString::number(box.bottom() - box.top() + 2);
    const QString size = QStringLiteral("width:") + blockWidth + QStringLiteral("px;height:")
        + blockHeight + QStringLiteral("px");
    const QString id = playerElementId();

    QString html = QStringLiteral("<div class=\"zu-comp\" style=\"") + sizeCss(context, geometry.z)
        + QStringLiteral("\">");

    QString block = QStringLiteral("<div style=\"") + size + QStringLiteral("\" id=\"")
        + HtmlCssHelpers::toHtmlEntities(id, false) + QStringLiteral("\">");
    // The audio element repeats the division's size, so that it fills the space the Flash player
    // would take.
    block += QStringLiteral("<audio style=\"") + size + QStringLiteral("\" ");
    if (data.option_autoplay)
        block += QStringLiteral("autoplay ");
    if (data.option_loop)
        block += QStringLiteral("loop ");
    block += QStringLiteral("controls=\"controls\">");
    // The address is escaped here because it stands in an attribute. In the player's variables it
    // goes in as it is, since the declaration writes script literals.
    block += QStringLiteral(" <source src=\"") + HtmlCssHelpers::toHtmlEntities(address, false)
        + QStringLiteral("\" type=\"audio/mp3\" />");
    block += HtmlCssHelpers::textToHtml(LanguageSupport::translateIn(
        "WebCommonMessages",
        QT_TRANSLATE_NOOP("WebCommonMessages", "Your browser does not support the audio tag."),
        context->translationLanguage()));
    block += QStringLiteral("</audio></div>\n");

    QMap<QString, QString> params;
    params.insert(QStringLiteral("wmode"), QStringLiteral("transparent"));

    // A switch that is off adds nothing. Both on give "auto_startup=1,loop_play=1,", and both off
    // give an empty text that is still passed under "trelm_options".
    QString options;
    if (data.option_autoplay)
        options += QStringLiteral("auto_startup=1,");
    if (data.option_loop)
        options += QStringLiteral("loop_play=1,");
    QMap<QString, QString> flashvars;
    flashvars.insert(QStringLiteral("zu_single_obj"), QStringLiteral("sound"));
    flashvars.insert(QStringLiteral("lx"), QString::number(box.right() - box.left() + 1));
    flashvars.insert(QStringLiteral("ly"), QString::number(box.bottom() - box.top() + 1));
    flashvars.insert(QStringLiteral("mp3"), address);
    flashvars.insert(QStringLiteral("trelm_options"), options);
    // The same box is used here and for "lx" and "ly", so the bar height in this text fits the
    // size the player is told.
    flashvars.insert(QStringLiteral("trelm_graphic_options"),
                     data.navbar_graphic.toFlashVars(box));
    flashvars.insert(QStringLiteral("volume"), QString::number(data.default_volume));

    QString script = jsObjectDeclaration(QStringLiteral("params"), params);
    script += jsObjectDeclaration(QStringLiteral("flashvars"), flashvars);
    // The width follows the division, while the height is the block's pixel height, the same
    // figure the division's style uses.
    script += QStringLiteral("swfobject.embedSWF(") + jsStringLiteral(QLatin1String(PlayerMovie))
        + QStringLiteral(", ") + jsStringLiteral(id) + QStringLiteral(", \"100%\", ")
        + jsStringLiteral(blockHeight)
        + QStringLiteral(", \"9.0.0\", \"zu_expressInstall.swf\",flashvars,params);\n");

    // The script is added after the division has been closed. SWFObject swaps out the division
    // with all its content, and a script inside it would go too.
    block += movieEmbedScript(context, script);
    html += block + QStringLiteral("</div>");
    return html;
}

void TrelmDataSound::generateElement(HTMLGenerationContext *context, int zIndex)
{
    appendPlacedHtml(context, zIndex);
}
