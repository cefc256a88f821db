/*
 * Publishes a video in one of two ways, chosen by data.type. Online code is searched for an
 * address of a known service, which is rebuilt into this component's own object markup; other code
 * is kept and only stretched to the component's size. A Flash video becomes an empty division and
 * a script that loads the FLV player with its variables. generateHtml() wraps either result in the
 * sized outer division. The address helpers take only an id from the pasted address, and the host
 * and path of the result are fixed.
 */
#include "components/media/trelmdatavideo.h"

#include "components/media/jsobjectdeclaration.h"
#include "components/media/mediaserviceaddresses.h"
#include "components/media/trelmmodulevideov3.h"
#include "core/foundation/htmlcsshelpers.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/site/resourcereferenceoperation.h"

#include <QMap>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

QUILLORA_XML_CLASS_NAME(TrelmDataVideo);

namespace {

// The trailing space is part of the match: the tag has to be followed by attributes, and in lower
// case, to count as object code.
const QString ObjectTag = QStringLiteral("<object ");

// The text after the last "/" of the address's path.
QString lastPathSegment(const QUrl &url)
{
    // Decoding here keeps embedAddress() from encoding an id twice. "/video/x1" gives "x1", a path
    // ending in "/" gives an empty text, and a path without "/" is returned whole.
    const QString path = url.path(QUrl::FullyDecoded);
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString embedAddress(const QString &host, const QString &path, const QString &id)
{
    // Encoding keeps the id within one path segment and free of quotes: "a/b" becomes "a%2Fb" and
    // "'" becomes "%27".
    return MediaServiceAddresses::embedScheme() + QStringLiteral("://") + host + path
        + QString::fromLatin1(QUrl::toPercentEncoding(id));
}

// The value of "m" among the "key=value" pairs of a MySpace path segment;
// a later key replaces an earlier one.
QString myspaceIdOfSegment(const QString &segment)
{
    QString id;
    for (const QString &pair : segment.split(QLatin1Char(','))) {
        // The cut is at the first "=", so "m=a=b" yields "a=b". In "x=1,m=12" the id is "12", and
        // a bare "m" resets it to empty.
        const int equals = pair.indexOf(QLatin1Char('='));
        const QString key = equals < 0 ? pair : pair.left(equals);
        if (key == QLatin1String("m"))
            id = equals < 0 ? QString() : pair.mid(equals + 1);
    }
    return id;
}

QString serviceEmbedUrlOf(const QUrl &url)
{
    const QString host = url.host().toLower();
    const QUrlQuery query(url);
    if (host.contains(QLatin1String("youtube."))
        || host.contains(MediaServiceAddresses::youtubeShortLinkDomain())) {
        // A watch address carries the id in its query, "v=abc". Short links and embed addresses
        // have no such item and carry it at the end of the path, which is tried second.
        QString id = query.queryItemValue(QStringLiteral("v"), QUrl::FullyDecoded);
        if (id.isEmpty())
            id = lastPathSegment(url);
        return id.isEmpty() ? QString()
                            : embedAddress(MediaServiceAddresses::youtubeHost(),
                                           QStringLiteral("/v/"), id);
    }
    if (host.contains(QLatin1String("dailymotion."))) {
        const QString id = lastPathSegment(url);
        return id.isEmpty() ? QString()
                            : embedAddress(MediaServiceAddresses::dailymotionHost(),
                                           QStringLiteral("/swf/"), id);
    }
    if (host.contains(MediaServiceAddresses::myspaceDomain())) {
        // The query item is preferred. Without it the id is looked for in the last path segment,
        // which may hold comma-separated pairs.
        QString id = query.queryItemValue(QStringLiteral("videoid"), QUrl::FullyDecoded);
        if (id.isEmpty())
            id = myspaceIdOfSegment(lastPathSegment(url));
        return id.isEmpty() ? QString()
                            : embedAddress(MediaServiceAddresses::myspaceMediaHost(),
                                           QStringLiteral("/services/media/embed.aspx/m="), id);
    }
    return QString();
}

// Every size attribute of the pasted code, quoted or not, with or without
// "px", becomes 100 %. The number is matched whole: a minimal match would
// stop after its first digit and leave the rest in the code.
void fillComponent(QString &code, const QString &attribute)
{
    const QRegularExpression size(QRegularExpression::escape(attribute)
                                  + QStringLiteral("=[\"']*[0-9]+(px)*[\"']*"));
    // Both width="425px" and width=425 become width="100%", at each place they occur. A style such
    // as width:425px has no "=" and stays.
    code.replace(size, attribute + QStringLiteral("=\"100%\""));
}

} // namespace

TrelmDataVideo::TrelmDataVideo() = default;

TrelmDataVideo::~TrelmDataVideo() = default;

XmlMapping *TrelmDataVideo::copyFrom(const XmlMapping *other)
{
    const auto *source = dynamic_cast<const TrelmDataVideo *>(other);
    if (!source || source == this)
        return this;
    // This also copies unid, so the copy keeps its source's playerElementId() until unid changes.
    static_cast<TrelmDataGeneric &>(*this) = static_cast<const TrelmDataGeneric &>(*source);
    data = source->data;
    flash_vars = source->flash_vars;
    use_fullscreen = source->use_fullscreen;
    return this;
}

WysiwygModuleGeneric *TrelmDataVideo::createModule()
{
    return new TrelmModuleVideoV3();
}

void TrelmDataVideo::mapData(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("flash_vars"), &flash_vars);
    mapBool(ctx, QStringLiteral("use_fullscreen"), &use_fullscreen);
    mapObject(ctx, QStringLiteral("data"), &data);
}

void TrelmDataVideo::applyOperation(ResourceReferenceOperation *operation)
{
    TrelmDataGeneric::applyOperation(operation);
    // The video options pass the operation to their own links; the player parameters in flash_vars
    // are not visited.
    data.applyOperation(operation);
}

bool TrelmDataVideo::hasContent() const
{
    switch (data.type) {
    case VideoPlayerOptions::OnlineVideo:
        return !data.online_code.isEmpty();
    case VideoPlayerOptions::FlashVideo:
        return data.file.isDefined();
    default:
        return true;
    }
}

QStringList TrelmDataVideo::extractUrls(const QString &text)
{
    // An address between double quotes, or the whole text when it starts
    // with one.
    static const QRegularExpression candidate(
        QStringLiteral("\"(https?://[^\"]+?)\"|^(https?://.*?$)"),
        QRegularExpression::CaseInsensitiveOption
            | QRegularExpression::DotMatchesEverythingOption);
    QStringList urls;
    // Simplifying trims the text and turns line breaks into single spaces. An address pasted after
    // blank lines thus still stands at the very start, where the second pattern needs it. An
    // address in single quotes, or bare in the middle of the text, is not found.
    QRegularExpressionMatchIterator it = candidate.globalMatch(text.simplified());
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // One of the two groups takes part in a match: the first for a quoted address, the second
        // for a text that starts with one.
        urls.append(match.capturedLength(1) > 0 ? match.captured(1) : match.captured(2));
    }
    return urls;
}

QString TrelmDataVideo::serviceEmbedUrl(const QString &code)
{
    for (const QString &candidate : extractUrls(code)) {
        // Embed code often holds other addresses as well. Those of no known service give an empty
        // text and are passed over, and the first one recognised wins.
        const QString embed = serviceEmbedUrlOf(QUrl(candidate, QUrl::TolerantMode));
        if (!embed.isEmpty())
            return embed;
    }
    return QString();
}

QString TrelmDataVideo::onlineVideoHtml() const
{
    QString code = data.online_code.trimmed();
    // Code that already has an object tag is kept, even if it names a known service. Code without
    // one is replaced when an address is recognised and otherwise falls through to the resizing
    // below.
    if (!code.contains(ObjectTag)) {
        const QString address = serviceEmbedUrl(code);
        if (!address.isEmpty()) {
            // The address is written twice, once for browsers that read the object's "movie"
            // parameter and once for those that use the embed element. It fits between single
            // quotes because its id is percent-encoded.
            const QString object =
                QStringLiteral("<object style='width:100%;height:100%'><param name='movie' value='")
                + address
                + QStringLiteral("'><param name='allowFullScreen' value='true'>"
                                 "<param name='wmode' value='opaque'>"
                                 "<param name='allowscriptaccess' value='always'><embed src='")
                + address
                + QStringLiteral("' type='application/x-shockwave-flash' allowscriptaccess='always'"
                                 " allowfullscreen='true' wmode='opaque' width='100%' height='100%'>"
                                 "</object>");
            // The markup travels inside a double-quoted script string, so it is escaped as one
            // before the browser writes it into the page.
            return QStringLiteral("\n<script>\ndocument.write(\"")
                + HtmlCssHelpers::escapeJavaScriptString(object)
                + QStringLiteral("\");\n</script>\n");
        }
    }
    fillComponent(code, QStringLiteral("width"));
    fillComponent(code, QStringLiteral("height"));
    // The position is looked up after the resizing, which shifts the text. Whatever stands before
    // the object tag is dropped, and what follows it is kept.
    const int object = code.indexOf(ObjectTag);
    if (object >= 0)
        code = code.mid(object);
    return code;
}

QString TrelmDataVideo::playerElementId() const
{
    return QStringLiteral("flash-comp-") + unid;
}

QString TrelmDataVideo::flashVideoHtml(HTMLElementTemplateContext *context) const
{
    // A site file at "files/a.flv" is handed over as "../files/a.flv", while a web link goes out
    // unchanged.
    QString address = data.file.genericWebUrl(context);
    // The player, in "zu_multimedia/", reads a site file relative to itself.
    if (data.file.linkType() != HyperLink::WebLink)
        address.prepend(QStringLiteral("../"));
    const QString id = playerElementId();
    const QRect box = rect();
    // The + 1 makes up for QRect::right() being left + width - 1. A box of 320 by 240 gives the
    // player exactly those figures, and the division is one pixel larger each way, 321 by 241.
    const int width = box.right() - box.left() + 1;
    const int height = box.bottom() - box.top() + 1;

    QString html = QStringLiteral("<div style='width:%1px;height:%2px' id='")
                       .arg(width + 1)
                       .arg(height + 1)
        + singleQuotedAttributeValue(id) + QStringLiteral("'></div>\n");

    QMap<QString, QString> params;
    params.insert(QStringLiteral("wmode"), QStringLiteral("transparent"));
    // Full screen takes two settings: this parameter lets the movie use it, and "showfullscreen"
    // below tells the player. Both follow use_fullscreen and have to stay in step.
    if (use_fullscreen)
        params.insert(QStringLiteral("allowFullScreen"), QStringLiteral("true"));

    const QString on = QStringLiteral("1");
    QMap<QString, QString> flashvars;
    flashvars.insert(QStringLiteral("width"), QString::number(width));
    flashvars.insert(QStringLiteral("height"), QString::number(height));
    flashvars.insert(QStringLiteral("flv"), address);
    // Switches that are off are left out, so the player falls back on its own defaults for them.
    if (data.option_autoplay)
        flashvars.insert(QStringLiteral("autoplay"), on);
    if (data.option_loop)
        flashvars.insert(QStringLiteral("loop"), on);
    if (data.navbar_graphic.nav_display_vol_control)
        flashvars.insert(QStringLiteral("showvolume"), on);
    if (use_fullscreen)
        flashvars.insert(QStringLiteral("showfullscreen"), on);
    flashvars.insert(QStringLiteral("showtime"), on);
    // The stored volume is doubled for this player: 50 is sent as 100 and 100 as 200. The sound
    // component's player gets its figure undoubled.
    flashvars.insert(QStringLiteral("volume"), QString::number(data.default_volume * 2));

    // The player's parameters override the entries above; names are not
    // case-sensitive for the player. Colours are written without their
    // "#". Names and values reach the script as literals, unchanged.
    for (const FlashVarEntry &entry : flash_vars) {
        QString value = entry.value();
        // One leading "#" is removed before placeholders are replaced, so "#ff0000" becomes
        // "ff0000", while a "#" brought in by a placeholder stays.
        if (value.startsWith(QLatin1Char('#')))
            value.remove(0, 1);
        if (context)
            context->replacePlaceholders(value);
        // Lower case makes an entry "ShowTime" land on the key "showtime" and replace the "1" set
        // above. This works because the loop runs after the defaults; of two entries with the same
        // name the later one counts.
        flashvars.insert(entry.name().toLower(), value);
    }

    // embedSWF names both variables, so their declarations have to precede the call.
    QString script = jsObjectDeclaration(QStringLiteral("params"), params);
    script += jsObjectDeclaration(QStringLiteral("flashvars"), flashvars);
    script += QStringLiteral("swfobject.embedSWF(\"zu_multimedia/zu_player_flv_maxi.swf\", ")
        + jsStringLiteral(id)
        + QStringLiteral(", \"100%\", \"100%\", \"9.0.0\", \"zu_expressInstall.swf\","
                         "flashvars,params);\n");
    html += movieEmbedScript(context, script);
    return html;
}

QString TrelmDataVideo::generateHtml(HTMLElementTemplateContext *context)
{
    if (!context)
        return QString();
    QString html = QStringLiteral("<div class=\"zu-comp zu-video\" style=\"")
        + sizeCss(context, geometry.z) + QStringLiteral("\">");
    // The online code needs no context, whereas the Flash branch uses it for the file's address,
    // placeholders and script. A type that is neither leaves the division empty.
    if (data.type == VideoPlayerOptions::OnlineVideo)
        html += onlineVideoHtml();
    else if (data.type == VideoPlayerOptions::FlashVideo)
        html += flashVideoHtml(context);
    html += QStringLiteral("</div>");
    return html;
}

void TrelmDataVideo::generateElement(HTMLGenerationContext *context, int zIndex)
{
    appendPlacedHtml(context, zIndex);
}
