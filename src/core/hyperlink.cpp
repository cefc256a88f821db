/*
 * Holds one link and converts it between its fields and the one-line link text, whose form is
 * head, "|", then "name=value&" pieces. toUrlText picks the head from the type and appends window,
 * language and script; fromUrlText splits at the first "|", takes the anchor off the head, reads
 * the pieces and finally derives the type from the head. The head constants are shared by both
 * directions, so changing one affects links already stored in texts. XML reading has its own path,
 * which also completes web addresses that lack "://".
 */
#include "core/hyperlink.h"

#include "core/xmlmappingcontext.h"
#include "generation/htmlgenerationcontext.h"
#include "model/webproject.h"

#include <QUrl>

namespace {

const QString PageHead = QStringLiteral("trelm://");
const QString LanguageHead = QStringLiteral("chang_lang://");
const QString FileHead = QStringLiteral("trelm_file://");
const QString EmailHead = QStringLiteral("email://");
const QString MarketCardHead = QStringLiteral("market_card");
// Accepted by fromUrlText only; toUrlText writes MarketCardHead for the same type.
const QString MarketCardParsedHead = QStringLiteral("script_fct://");
const QString BlogHead = QStringLiteral("blog");
const QString SchemeSeparator = QStringLiteral("://");

QString percentEncoded(const QString &text, const char *kept)
{
    // Percent encoding leaves only ASCII, so the Latin-1 conversion loses nothing. The characters
    // in kept stay as they are.
    return QString::fromLatin1(QUrl::toPercentEncoding(text, QByteArray(kept)));
}

} // namespace

HyperLink::HyperLink()
{
    setType(NoLink);
    m_opening = -1;
}

HyperLink::~HyperLink() = default;

void HyperLink::setType(int type)
{
    m_type = type;
    if (type == MarketCardLink)
        m_url.clear();
}

void HyperLink::setWebUrl(const QString &url)
{
    m_url = url;
    m_type = WebLink;
    m_opening = 0;
}

void HyperLink::clear()
{
    // The url is emptied here because setType does so for a market card link only.
    m_url = QStringLiteral("");
    setType(NoLink);
}

QString HyperLink::anchorPrefix()
{
    return QStringLiteral("anchor-");
}

QString HyperLink::targetLanguage(const WebProject *project) const
{
    if (!project)
        return m_targetLanguage;
    const SiteLanguageSettings &languages = project->languageSettings();
    if (!languages.isMultilanguage())
        return QString();
    // The stored spelling is returned, not the site's: "EN" stays "EN" on a site that lists "en".
    if (languages.languageCodes().contains(m_targetLanguage, Qt::CaseInsensitive))
        return m_targetLanguage;
    return QString();
}

void HyperLink::repairWebUrl()
{
    if (m_url.contains(SchemeSeparator))
        return;

    const QString http = QStringLiteral("http:");
    const int colon = m_url.indexOf(QLatin1Char(':'));
    if (colon >= 0 && colon <= 5) {
        // A secure address keeps its scheme.
        if (m_url.leftRef(colon) == QLatin1String("https")) {
            const QString rest = m_url.mid(colon + 1);
            m_url = (rest.startsWith(QLatin1Char('/')) ? QStringLiteral("https:/")
                                                       : QStringLiteral("https://"))
                    + rest;
            return;
        }
        m_url = http + m_url.mid(colon + 1);
    } else {
        m_url = http + m_url;
    }

    // At most one of these two steps adds slashes: "http:x" gets both here, "http:/x" gets its
    // second one below.
    if (m_url.startsWith(http) && !m_url.startsWith(QLatin1String("http:/")))
        m_url.replace(http, QStringLiteral("http://"));
    if (m_url.startsWith(QLatin1String("http:/")) && !m_url.startsWith(QLatin1String("http://")))
        m_url.replace(QStringLiteral("http:/"), QStringLiteral("http://"));
}

void HyperLink::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("url"), &m_url);
    mapInt(ctx, QStringLiteral("type"), &m_type);
    mapInt(ctx, QStringLiteral("opening"), &m_opening);
    mapString(ctx, QStringLiteral("anchor"), &m_anchor);
    mapString(ctx, QStringLiteral("target_language"), &m_targetLanguage);
    mapString(ctx, QStringLiteral("frm_target"), &m_frameTarget);
    // Must follow the mapping of url and type, as both are tested here. Writing leaves the address
    // untouched.
    if (ctx->isReading() && m_type == WebLink && !m_url.isEmpty())
        repairWebUrl();
    mapString(ctx, QStringLiteral("js_onclick"), &js_onclick);
}

QString HyperLink::toUrlText(const HTMLGenerationContext *context) const
{
    QString text;
    switch (m_type) {
    case PageLink: text = PageHead; break;
    // "%" is kept so that an address already encoded is not encoded twice. "|" is not kept and
    // becomes "%7C", so the first bar in the text still ends the head.
    case WebLink: text = percentEncoded(m_url, "&=:/?!-@#~%"); break;
    case LanguageLink: text = LanguageHead; break;
    case FileLink: text = FileHead; break;
    case EmailLink: text = EmailHead; break;
    case MarketCardLink: text = MarketCardHead; break;
    case BlogLink: text = BlogHead; break;
    default: break;
    }

    if (text.endsWith(QLatin1String("//"))) {
        text += m_url;
        if (!m_anchor.isEmpty())
            text += QLatin1Char('#') + anchorPrefix() + m_anchor;
    }
    text += QLatin1Char('|');

    if (m_opening == 1) {
        // An empty target, "0" and "1" name no frame, so they are written as a plain new window.
        if (m_frameTarget.isEmpty() || m_frameTarget == QLatin1String("0")
            || m_frameTarget == QLatin1String("1")) {
            text += QLatin1String("win=new&");
        } else {
            text += QLatin1String("win=") + m_frameTarget + QLatin1Char('&');
        }
    }

    // Without a context the stored language is written unchecked; with one, a language the site no
    // longer has is dropped.
    const QString language = targetLanguage(context ? context->project() : nullptr);
    if (!language.isEmpty())
        text += QLatin1String("lng=") + language + QLatin1Char('&');

    if (!js_onclick.isEmpty())
        // "&", "=" and "%" are encoded too: the reader splits the text at the
        // first two and decodes the third, so a script keeping them would not
        // come back intact.
        text += QLatin1String("js=") + percentEncoded(js_onclick, ":/?-@#~!") + QLatin1Char('&');
    return text;
}

void HyperLink::fromUrlText(const QString &text)
{
    m_type = NoLink;
    if (text.isEmpty())
        return;

    const int bar = text.indexOf(QLatin1Char('|'));
    QString head = bar < 0 ? text : text.left(bar);
    const QString query = bar < 0 ? QString() : text.mid(bar + 1);

    const bool webHead = head.startsWith(QLatin1String("http://"))
                         || head.startsWith(QLatin1String("https://"));
    if (!webHead) {
        const int hash = head.indexOf(QLatin1Char('#'));
        if (hash >= 0) {
            m_anchor = head.mid(hash + 1);
            if (m_anchor.startsWith(anchorPrefix()))
                m_anchor.remove(0, anchorPrefix().size());
            head.truncate(hash);
        }
    }

    const int separator = head.indexOf(SchemeSeparator);
    const QString rest = separator < 0 ? QString() : head.mid(separator + SchemeSeparator.size());

    m_opening = 0;
    m_targetLanguage.clear();
    m_frameTarget.clear();

    const QStringList pieces = query.split(QLatin1Char('&'));
    for (const QString &piece : pieces) {
        // A value counts only when the piece has exactly one "=". The empty piece after the
        // closing "&" matches none of the names below.
        const QStringList parts = piece.split(QLatin1Char('='));
        const QString value = parts.size() == 2 ? parts.at(1) : QString();
        if (piece.startsWith(QLatin1String("win="))) {
            m_opening = 1;
            // "new" leaves the frame target empty, so toUrlText writes "win=new" again; another
            // value is kept as the frame's name.
            if (value != QLatin1String("new"))
                m_frameTarget = value;
        }
        if (piece.startsWith(QLatin1String("lng=")))
            m_targetLanguage = value;
        if (piece.startsWith(QLatin1String("js=")))
            js_onclick = QUrl::fromPercentEncoding(value.toUtf8());
    }

    if (head.startsWith(PageHead)) {
        m_type = PageLink;
        m_url = rest;
    } else if (webHead) {
        m_type = WebLink;
        m_url = head;
    } else if (head.startsWith(LanguageHead)) {
        m_type = LanguageLink;
        m_url = rest;
    } else if (head.startsWith(FileHead)) {
        m_type = FileLink;
        m_url = rest;
    } else if (head.startsWith(EmailHead)) {
        m_type = EmailLink;
        m_url = rest;
    } else if (head.startsWith(MarketCardParsedHead)) {
        m_type = MarketCardLink;
        m_url = rest;
    } else if (head == MarketCardHead) {
        // The heads written for the shop's card and the blog read back too.
        m_type = MarketCardLink;
    } else if (head == BlogHead) {
        m_type = BlogLink;
    }
}
