#include "components/media/trelmdatavideov4.h"

#include "components/media/mediaserviceaddresses.h"
#include "components/media/trelmmodulevideo.h"
#include "core/foundation/htmlcsshelpers.h"
#include "core/language/languagesupport.h"
#include "model/output/htmlelementtemplatecontext.h"

#include <QRegExp>
#include <QUrl>
#include <QUrlQuery>

QUILLORA_XML_CLASS_NAME(TrelmDataVideoV4);

namespace {

const QString KeyPlaceholder = QStringLiteral("VIDEOKEY");

// The service's embed player, the key still to be put in.
QString embedTemplate()
{
    // Sized by its style: the size attributes take pixels only. Named by
    // the service it plays from.
    return QStringLiteral("<iframe style=\"width:100%;height:100%;\" title=\"YouTube\" src=\"")
        + MediaServiceAddresses::embedScheme() + QStringLiteral("://")
        + MediaServiceAddresses::youtubeHost() + QStringLiteral("/embed/") + KeyPlaceholder
        + QStringLiteral("\" frameborder=\"0\" allowfullscreen></iframe>");
}

// Pasted embed code stretched to the component and cut down to its first
// complete object element, then to the first complete iframe element in
// what is left.
QString stretchedMarkup(QString markup)
{
    markup.replace(QRegExp(QStringLiteral("width=[\"']*[0-9]+(px)*[\"']*")),
                   QStringLiteral("width=\"100%\""));
    markup.replace(QRegExp(QStringLiteral("height=[\"']*[0-9]+(px)*[\"']*")),
                   QStringLiteral("height=\"100%\""));
    for (const QString &element : {QStringLiteral("object"), QStringLiteral("iframe")}) {
        QRegExp complete(QStringLiteral("<\\s*%1.*<\\s*/\\s*%1\\s*>").arg(element),
                         Qt::CaseInsensitive);
        complete.setMinimal(true);
        if (complete.indexIn(markup) >= 0)
            markup = complete.cap(0);
    }
    return markup;
}

// The video key of a service address or bare id; empty when there is none.
QString videoKey(const QString &text)
{
    QString key;
    const bool webAddress = text.startsWith(QLatin1String("http:"), Qt::CaseInsensitive)
        || text.startsWith(QLatin1String("https:"), Qt::CaseInsensitive);
    if (webAddress
        && (text.contains(MediaServiceAddresses::youtubeShortLinkDomain(), Qt::CaseInsensitive)
            || text.contains(QLatin1String("youtube"), Qt::CaseInsensitive))) {
        const QUrl url(text, QUrl::TolerantMode);
        key = QUrlQuery(url).queryItemValue(QStringLiteral("v"), QUrl::FullyDecoded);
        if (key.isEmpty() && text.contains(QLatin1Char('/')))
            key = text.mid(text.lastIndexOf(QLatin1Char('/')) + 1);
    }
    if (!text.contains(QLatin1Char('/')))
        key = text;
    return key;
}

} // namespace

TrelmDataVideoV4::TrelmDataVideoV4() = default;

TrelmDataVideoV4::~TrelmDataVideoV4() = default;

XmlMapping *TrelmDataVideoV4::copyFrom(const XmlMapping *other)
{
    const auto *source = dynamic_cast<const TrelmDataVideoV4 *>(other);
    if (!source || source == this)
        return this;
    static_cast<TrelmDataGeneric &>(*this) = static_cast<const TrelmDataGeneric &>(*source);
    data.online_code = source->data.online_code;
    return this;
}

WysiwygModuleGeneric *TrelmDataVideoV4::createModule()
{
    return new TrelmModuleVideo();
}

void TrelmDataVideoV4::mapData(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("data"), &data);
}

void TrelmDataVideoV4::applyOperation(ResourceReferenceOperation *operation)
{
    TrelmDataGeneric::applyOperation(operation);
    data.applyOperation(operation);
}

bool TrelmDataVideoV4::hasContent() const
{
    return !data.online_code.isEmpty();
}

QString TrelmDataVideoV4::embedCodeHtml(const QString &language) const
{
    return embedCodeHtml(data.online_code, language);
}

QString TrelmDataVideoV4::embedCodeHtml(const QString &pasted, const QString &language)
{
    const QString text = pasted.trimmed();
    if (text.contains(QLatin1String("object"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("iframe"), Qt::CaseInsensitive))
        return stretchedMarkup(text);

    const QString key = videoKey(text);
    if (key.isEmpty())
        return HtmlCssHelpers::textToHtml(LanguageSupport::translateIn(
            "WebCommonMessages", QT_TRANSLATE_NOOP("WebCommonMessages", "Bad video parameter"),
            language));
    // Whatever the key holds, it stays inside the address and the attribute.
    QString html = embedTemplate();
    html.replace(KeyPlaceholder, QString::fromLatin1(QUrl::toPercentEncoding(key)),
                 Qt::CaseSensitive);
    return html;
}

QString TrelmDataVideoV4::generateHtml(HTMLElementTemplateContext *context)
{
    if (!context)
        return QString();
    QString embed = embedCodeHtml(context->translationLanguage());
    // The service's player, another site's frame, comes once the page has
    // first been painted (the page's own script gives it its address);
    // without scripts, at once.
    static const QString player = embedTemplate().left(embedTemplate().indexOf(KeyPlaceholder));
    if (!context->isInternalPreview() && embed.startsWith(player))
        embed = QString(embed).replace(embed.indexOf(QLatin1String(" src=\"")), 6,
                                       QStringLiteral(" hidden=\"hidden\" data-zu-src=\""))
                + QStringLiteral("<noscript>") + embed + QStringLiteral("</noscript>");
    // The id comes from the page file.
    return QStringLiteral("<div id=\"video-%1-div\" class=\"zu-comp\" style=\"%2\">")
               .arg(HtmlCssHelpers::toHtmlEntities(unid, false), sizeCss(context, geometry.z))
        + embed + QStringLiteral("</div>");
}

void TrelmDataVideoV4::generateElement(HTMLGenerationContext *context, int zIndex)
{
    appendPlacedHtml(context, zIndex);
}
