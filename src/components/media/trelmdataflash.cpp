/*
 * Publishes a Flash movie as an empty division followed by a script that has SWFObject fill it.
 * generateHtml() writes the sized outer division and calls flashEmbedHtml() for the inner part,
 * unless the site's debug setting replaces it with a text. The division and the script meet
 * through flashElementId(), which rests on unid, so unid has to differ between the components of a
 * page.
 */
#include "components/media/trelmdataflash.h"

#include "components/media/jsobjectdeclaration.h"
#include "components/media/trelmmoduleflash.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/webproject.h"

#include <QMap>

QUILLORA_XML_CLASS_NAME(TrelmDataFlash);

TrelmDataFlash::TrelmDataFlash()
{
    geometry.size = QSize(100, 100);
}

TrelmDataFlash::~TrelmDataFlash() = default;

XmlMapping *TrelmDataFlash::copyFrom(const XmlMapping *other)
{
    const auto *source = dynamic_cast<const TrelmDataFlash *>(other);
    if (!source || source == this)
        return this;
    // Assigning the base part also copies unid. The copy then has the same flashElementId() as its
    // source, so the two cannot share a page until one gets a new unid.
    static_cast<TrelmDataGeneric &>(*this) = static_cast<const TrelmDataGeneric &>(*source);
    comp_desc = source->comp_desc;
    file = source->file;
    flash_vars = source->flash_vars;
    use_fullscreen = source->use_fullscreen;
    return this;
}

WysiwygModuleGeneric *TrelmDataFlash::createModule()
{
    return new TrelmModuleFlash();
}

void TrelmDataFlash::mapData(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("comp_desc"), &comp_desc);
    mapObject(ctx, QStringLiteral("file"), &file);
    mapObject(ctx, QStringLiteral("flash_vars"), &flash_vars);
    mapBool(ctx, QStringLiteral("use_fullscreen"), &use_fullscreen);
}

void TrelmDataFlash::applyOperation(ResourceReferenceOperation *operation)
{
    TrelmDataGeneric::applyOperation(operation);
    if (operation)
        operation->visitHyperLink(file, operation->ownerName());
}

bool TrelmDataFlash::isEmbeddedObject() const
{
    return true;
}

bool TrelmDataFlash::hasContent() const
{
    return file.isDefined();
}

QString TrelmDataFlash::flashElementId() const
{
    return QStringLiteral("flash-comp-") + unid;
}

QString TrelmDataFlash::flashEmbedHtml(HTMLElementTemplateContext *context) const
{
    if (!file.isDefined())
        return QString();
    const QString id = flashElementId();
    // The attribute is delimited by single quotes and the id is escaped to suit. The script below
    // writes the same id as a script literal, and both have to name the same division.
    QString html = QStringLiteral("<div style='width:100%;height:100%' id='")
        + singleQuotedAttributeValue(id) + QStringLiteral("'></div>\n");

    const QString movie = file.genericWebUrl(context);

    QMap<QString, QString> params;
    // The parameter is left out, not written as "false", when full screen is off.
    if (use_fullscreen)
        params.insert(QStringLiteral("allowFullScreen"), QStringLiteral("true"));
    params.insert(QStringLiteral("wmode"), QStringLiteral("transparent"));

    // Names and values go in as they are: the declaration writes them as
    // script literals, which the movie receives unchanged. The last entry
    // of a name wins.
    QMap<QString, QString> flashvars;
    for (const FlashVarEntry &entry : flash_vars) {
        // Placeholders are replaced in this copy, so the stored variable keeps them for the next
        // page. Without a context they go out as typed.
        QString value = entry.value();
        if (context)
            context->replacePlaceholders(value);
        flashvars.insert(entry.name(), value);
    }

    // The two declarations create the script variables "params" and "flashvars" that the embedSWF
    // call names as its last arguments, so they have to come first and keep these names.
    QString script = jsObjectDeclaration(QStringLiteral("params"), params);
    script += jsObjectDeclaration(QStringLiteral("flashvars"), flashvars);
    script += QStringLiteral("swfobject.embedSWF(") + jsStringLiteral(movie) + QStringLiteral(", ")
        + jsStringLiteral(id) + QStringLiteral(", \"100%\", \"100%\", \"9.0.0\", "
                                        "\"zu_expressInstall.swf\",flashvars,params);\n");

    html += movieEmbedScript(context, script);
    return html;
}

QString TrelmDataFlash::generateHtml(HTMLElementTemplateContext *context)
{
    if (!context)
        return QString();
    QString html = QStringLiteral("<div class=\"zu-comp\" style=\"")
        + sizeCss(context, geometry.z) + QStringLiteral("\">");
    WebProject *project = context->project();
    if (project && project->generalSettings()->debug_disable_html) {
        // The debug text needs more than 80 pixels both ways: the default 100 by 100 shows it,
        // while 80 by 200 leaves the division empty. Without a project the movie is written as
        // usual.
        if (geometry.size.width() > 80 && geometry.size.height() > 80)
            html += QStringLiteral("DEBUG MODE<br />Flash animation desactivated");
    } else {
        html += flashEmbedHtml(context);
    }
    html += QStringLiteral("</div>");
    return html;
}

void TrelmDataFlash::generateElement(HTMLGenerationContext *context, int zIndex)
{
    appendPlacedHtml(context, zIndex);
}
