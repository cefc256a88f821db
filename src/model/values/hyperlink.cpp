/*
 * Holds a link as a type, an address and its options, and converts it between several forms.
 * toUrlText and fromUrlText are a pair that packs the link into one line of text, so a change to
 * the heads, separators or escapes of one needs the same change in the other. For output, webUrl
 * builds the address by type, and the attribute, variant and JSON methods build on it. The target
 * language comes from a choice per language copy or from one shared choice, both checked against
 * the languages the project has now. Reading from XML also repairs web addresses and drops
 * unsuitable file links.
 */
#include "model/values/hyperlink.h"

#include "model/settings/applicationsettings.h"
#include "core/language/languagesupport.h"
#include "core/foundation/containedpath.h"
#include "core/foundation/htmlcsshelpers.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/resources/virtualfileentry.h"
#include "model/resources/virtualfolder.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "model/values/languagedependantdatapage.h"

#include <QCoreApplication>
#include <QStringBuilder>
#include <QStringMatcher>
#include <QUrl>
#include <QtDebug>

#include <algorithm>
#include <iterator>

namespace {

const QString PageHead = QStringLiteral("trelm://");
const QString LanguageHead = QStringLiteral("chang_lang://");
const QString FileHead = QStringLiteral("trelm_file://");
const QString EmailHead = QStringLiteral("email://");
const QString MarketCardHead = QStringLiteral("market_card");
const QString MarketCardParsedHead = QStringLiteral("script_fct://");
const QString BlogHead = QStringLiteral("blog");
const QString SchemeSeparator = QStringLiteral("://");

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
           || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

QString percentEncoded(const QString &text, const char *kept)
{
    // Percent encoding yields pure ASCII, so the Latin-1 conversion loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(text, QByteArray(kept)));
}

// Whether text starts with a scheme followed by "://", in any letter case.
bool startsWithScheme(const QString &text)
{
    const int separator = text.indexOf(SchemeSeparator);
    if (separator <= 0 || !isAsciiLetter(text.at(0)))
        return false;
    for (int i = 1; i < separator; ++i) {
        const QChar c = text.at(i);
        if (!isAsciiLetter(c) && !(c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            && c != QLatin1Char('+') && c != QLatin1Char('-') && c != QLatin1Char('.')) {
            return false;
        }
    }
    return true;
}

// The characters that separate the parts of a link text are written inside
// its fields as these escapes. A "%" is escaped only where it would read as
// one of them, so a field without separators is written as it always was
// and older texts read as before.
struct FieldEscape
{
    QChar character;
    QLatin1String code;
};
const FieldEscape FieldEscapes[] = {
    {QLatin1Char('#'), QLatin1String("23")}, {QLatin1Char('&'), QLatin1String("26")},
    {QLatin1Char('='), QLatin1String("3D")}, {QLatin1Char('|'), QLatin1String("7C")},
    {QLatin1Char('%'), QLatin1String("25")},
};

// The escape that text holds at position, or null.
const FieldEscape *escapeAt(const QString &text, int position)
{
    // Two characters must follow the "%", so one at the end of the text is an ordinary character.
    if (text.at(position) != QLatin1Char('%') || position + 3 > text.size())
        return nullptr;
    const QStringRef code = text.midRef(position + 1, 2);
    // The comparison respects letter case: "%3D" is an escape while "%3d" is plain text. Reader
    // and writer both rely on this function, so they agree on it.
    for (const FieldEscape &escape : FieldEscapes) {
        if (code == escape.code)
            return &escape;
    }
    return nullptr;
}

// The escape written for c, or null.
const FieldEscape *escapeFor(QChar c)
{
    for (const FieldEscape &escape : FieldEscapes) {
        if (escape.character == c)
            return &escape;
    }
    return nullptr;
}

// "a#b" becomes "a%23b", and "50%" stays as it is. A field that already holds "a%23b" becomes
// "a%2523b", which unescapedField turns back into "a%23b" and not into "a#b".
QString escapedField(const QString &field)
{
    QString text;
    text.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        const QChar c = field.at(i);
        const FieldEscape *escape = escapeFor(c);
        if (escape && (c != QLatin1Char('%') || escapeAt(field, i))) {
            text += QLatin1Char('%');
            text += escape->code;
        } else {
            text += c;
        }
    }
    return text;
}

QString unescapedField(const QString &text)
{
    QString field;
    field.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (const FieldEscape *escape = escapeAt(text, i)) {
            field += escape->character;
            // Steps over the two code characters, so a decoded "%" is not read again together with
            // what follows it: "%2523" gives "%23".
            i += 2;
        } else {
            field += text.at(i);
        }
    }
    return field;
}

// Folder of the site's files seen from a preview page.
const QString PreviewFilesFolder = QStringLiteral("../resources/trelmatic_files/");
// Language key of addresses built once for every language.
const QString AnyLanguageKey = QStringLiteral("@lng@");

QString jsonString(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"': out += QLatin1String("\\\""); break;
        case '\\': out += QLatin1String("\\\\"); break;
        case '\b': out += QLatin1String("\\b"); break;
        case '\f': out += QLatin1String("\\f"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + QLatin1Char('"');
}

// "{ " pairs joined by ", " " }", each pair the key, " : " and the value;
// the map gives the keys in sorted order.
QString jsonObject(const QVariantMap &map)
{
    QStringList pairs;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        // Integers are written bare and everything else as a quoted string, so the values of
        // "type" and "open" reach the script as numbers.
        const QString value = it.value().type() == QVariant::Int
            ? QString::number(it.value().toInt())
            : jsonString(it.value().toString());
        pairs << jsonString(it.key()) + QLatin1String(" : ") + value;
    }
    return QLatin1String("{ ") + pairs.join(QLatin1String(", ")) + QLatin1String(" }");
}

} // namespace

HyperLink::HyperLink()
{
    setType(NoLink);
    // -1 means that no way of opening was chosen. targetAttribute then opens web links in a new
    // window and other links in the same one, which 0 would not do.
    m_opening = -1;
}

HyperLink::~HyperLink() = default;

// A card link chosen this way starts without an address. fromUrlText and xmlSerialize set m_type
// directly instead, so a card address they read is kept.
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
    // 0 is an explicit choice of the same window; with -1 targetAttribute would give "_blank" for
    // a web link.
    m_opening = 0;
}

void HyperLink::clear()
{
    m_url = QStringLiteral("");
    setType(NoLink);
}

QString HyperLink::anchorPrefix()
{
    return QStringLiteral("anchor-");
}

// Without a project the stored code is returned unchecked. With one, the result is empty on a site
// with a single language and for a code the site does not have, so callers must treat empty as "no
// fixed language". The code comes back in its stored letter case.
QString HyperLink::targetLanguage(const WebProject *project) const
{
    if (!project)
        return m_targetLanguage;
    const SiteLanguageSettings &languages = project->languageSettings();
    if (!languages.isMultilanguage())
        return QString();
    if (languages.languageCodes().contains(m_targetLanguage, Qt::CaseInsensitive))
        return m_targetLanguage;
    return QString();
}

// Gives the language chosen for one copy of the page, or empty when there is no usable choice. A
// choice equal to the copy's own language counts as none, so that the caller falls back to the
// shared target.
QString HyperLink::chosenLanguageFrom(const WebProject *project, const QString &copyLanguage) const
{
    const QString chosen = m_targetLanguagesByCopy.value(copyLanguage);
    if (chosen.isEmpty() || chosen.compare(copyLanguage, Qt::CaseInsensitive) == 0)
        return QString();
    if (!project)
        return chosen;
    const SiteLanguageSettings &languages = project->languageSettings();
    if (!languages.isMultilanguage() || !languages.languageCodes().contains(chosen, Qt::CaseInsensitive))
        return QString();
    return chosen;
}

QString HyperLink::targetLanguageFrom(const WebProject *project, const QString &copyLanguage) const
{
    // The choice for this copy wins over the shared target. With a shared "en" and an entry from
    // "en" to "fr", the result is "fr" for the "en" copy and "en" for the others.
    const QString chosen = chosenLanguageFrom(project, copyLanguage);
    return chosen.isEmpty() ? targetLanguage(project) : chosen;
}

void HyperLink::setTargetLanguageFrom(const QString &copyLanguage, const QString &target)
{
    // An empty target removes the entry instead of storing an empty one, and the shared target
    // applies again.
    if (target.isEmpty())
        m_targetLanguagesByCopy.remove(copyLanguage);
    else
        m_targetLanguagesByCopy.insert(copyLanguage, target);
}

QString HyperLink::firstOtherLanguage(const WebProject *project, const QString &language)
{
    if (!project || !project->languageSettings().isMultilanguage())
        return QString();
    const QStringList codes = project->languageSettings().languageCodes();
    for (const QString &code : codes) {
        if (code.compare(language, Qt::CaseInsensitive) != 0)
            return code;
    }
    return QString();
}

bool HyperLink::leadsBackFrom(const WebProject *project, const QString &copyLanguage) const
{
    // With no second language there is nowhere else to lead, so the answer is false and
    // leadAwayFrom does not store an empty choice.
    if (firstOtherLanguage(project, copyLanguage).isEmpty())
        return false;
    const QString target = targetLanguageFrom(project, copyLanguage);
    // An empty target counts as leading back, since the link then has no language other than the
    // copy's own.
    return target.isEmpty() || target.compare(copyLanguage, Qt::CaseInsensitive) == 0;
}

void HyperLink::leadAwayFrom(const WebProject *project, const QString &copyLanguage)
{
    if (leadsBackFrom(project, copyLanguage))
        setTargetLanguageFrom(copyLanguage, firstOtherLanguage(project, copyLanguage));
}

// On a site with "fr" and "en" and a shared target "en", the "fr" copy already leads away and is
// left alone, while the "en" copy gets an entry to "fr". Existing choices that lead elsewhere are
// kept.
void HyperLink::leadAwayFromEveryCopy(const WebProject *project)
{
    if (!project || !project->languageSettings().isMultilanguage())
        return;
    const QStringList codes = project->languageSettings().languageCodes();
    for (const QString &code : codes)
        leadAwayFrom(project, code);
}

void HyperLink::repairWebUrl()
{
    // Older records keep addresses as they were typed, blanks around them
    // included: a scheme behind a blank is still the address's own.
    m_url = m_url.trimmed();
    if (m_url.isEmpty())
        return;
    // Only the start of the address is looked at: a scheme later in it (a
    // redirection target in the query) says nothing about its own.
    if (startsWithScheme(m_url))
        return;

    const QString http = QStringLiteral("http:");
    const int colon = m_url.indexOf(QLatin1Char(':'));
    if (colon >= 0 && colon <= 5) {
        // A secure address keeps its scheme.
        if (m_url.leftRef(colon).compare(QLatin1String("https"), Qt::CaseInsensitive) == 0) {
            // This point is reached only without a full "://", so the rest starts with at most one
            // slash and the missing ones are added: "https:host" and "https:/host" both end up
            // with two.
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

    // Completes the slashes after "http:": two are inserted when there is none, one when there is
    // a single one, and nothing when both are there. A bare "host/page" therefore gets both.
    if (!m_url.startsWith(QLatin1String("http:/")))
        m_url.insert(http.size(), QLatin1String("//"));
    else if (!m_url.startsWith(QLatin1String("http://")))
        m_url.insert(http.size(), QLatin1Char('/'));
}

void HyperLink::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("url"), &m_url);
    mapInt(ctx, QStringLiteral("type"), &m_type);
    mapInt(ctx, QStringLiteral("opening"), &m_opening);
    mapString(ctx, QStringLiteral("anchor"), &m_anchor);
    mapString(ctx, QStringLiteral("target_language"), &m_targetLanguage);
    mapString(ctx, QStringLiteral("frm_target"), &m_frameTarget);
    // Address and type must both have been mapped before these checks. They run on reading only,
    // so writing leaves the link unchanged.
    if (ctx->isReading() && m_type == WebLink)
        repairWebUrl();
    // A file link names one of the site's own files, inside its files
    // folder: one that would lead out of it leads nowhere rather than
    // elsewhere.
    if (ctx->isReading() && m_type == FileLink && !m_url.trimmed().isEmpty()
        && !ContainedPath::isPlainStoredName(m_url.trimmed())) {
        // Logged before clear(), which empties the address the message quotes.
        qWarning().noquote()
            << QStringLiteral("link to a file removed, not a file of the site: \"%1\"").arg(m_url);
        clear();
        ctx->noteReplacedName();
    }
    // Mapped after the file check, though clear() would leave both fields alone: it resets the
    // address and the type only.
    mapString(ctx, QStringLiteral("js_onclick"), &js_onclick);
    mapStringMap(ctx, QStringLiteral("target_language_by_copy"), &m_targetLanguagesByCopy);
}

QString HyperLink::toUrlText(const HTMLGenerationContext *context) const
{
    QString text;
    bool withUrl = false;
    switch (m_type) {
    case PageLink: text = PageHead; withUrl = true; break;
    // "+" stays: a scheme may hold it ("svn+ssh://"), and in a query it
    // stands for a blank that "%2B" would turn into a plus sign.
    case WebLink: text = percentEncoded(m_url, "&=:/?!-@#~%+"); break;
    case LanguageLink: text = LanguageHead; withUrl = true; break;
    case FileLink: text = FileHead; withUrl = true; break;
    case EmailLink: text = EmailHead; withUrl = true; break;
    case MarketCardLink: text = MarketCardHead; break;
    case BlogLink: text = BlogHead; break;
    default: break;
    }

    // The fields that follow a head keep "#", "|", "&", "=" as escapes, so
    // that the reader does not cut them apart.
    if (withUrl) {
        text += escapedField(m_url);
        if (!m_anchor.isEmpty())
            text += QLatin1Char('#') + anchorPrefix() + escapedField(m_anchor);
    }
    // Written for every type, even without options. An undefined link without options gives just
    // "|", which fromUrlText reads back as no link.
    text += QLatin1Char('|');

    // Only opening 1 is written, and the reader takes a missing "win=" as 0. The frame targets "0"
    // and "1" are no window names here and are written as "new", like an empty one.
    if (m_opening == 1) {
        if (m_frameTarget.isEmpty() || m_frameTarget == QLatin1String("0")
            || m_frameTarget == QLatin1String("1")) {
            text += QLatin1String("win=new&");
        } else {
            text += QLatin1String("win=") + escapedField(m_frameTarget) + QLatin1Char('&');
        }
    }

    // Goes through the project's language check, so a code the site no longer has is not written.
    const QString language = targetLanguage(context ? context->project() : nullptr);
    if (!language.isEmpty())
        text += QLatin1String("lng=") + escapedField(language) + QLatin1Char('&');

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
    // A text without a bar is all head and has no options.
    QString head = bar < 0 ? text : text.left(bar);
    const QString query = bar < 0 ? QString() : text.mid(bar + 1);

    const QString ownHeads[] = {PageHead, LanguageHead, FileHead, EmailHead, MarketCardParsedHead};
    const bool ownHead = std::any_of(std::begin(ownHeads), std::end(ownHeads),
                                     [&head](const QString &own) { return head.startsWith(own); });
    // A web address may have any scheme, in any letter case.
    const bool webHead = !ownHead && startsWithScheme(head);
    if (!webHead) {
        // A web address keeps its "#" as part of itself; for the other types it starts the anchor.
        // The cut must come before unescaping, or a "#" that belongs to a field would split it.
        const int hash = head.indexOf(QLatin1Char('#'));
        if (hash >= 0) {
            QString anchor = head.mid(hash + 1);
            // An anchor written without the prefix is accepted as well. The prefix is removed
            // because toUrlText and pageUrl put it in front again.
            if (anchor.startsWith(anchorPrefix()))
                anchor.remove(0, anchorPrefix().size());
            m_anchor = unescapedField(anchor);
            head.truncate(hash);
        }
    }

    // Only the first separator splits the head, so a later "://" stays in the address. A head
    // without one, such as "blog", gives an empty rest.
    const int separator = head.indexOf(SchemeSeparator);
    const QString rest =
        separator < 0 ? QString() : unescapedField(head.mid(separator + SchemeSeparator.size()));

    m_opening = 0;
    m_targetLanguage.clear();
    m_frameTarget.clear();

    // Each option ends with "&", so the last piece is usually empty and matches none of the tests.
    // A piece must hold exactly one "=" to have a value, which is why the writer encodes that
    // character inside fields.
    const QStringList pieces = query.split(QLatin1Char('&'));
    for (const QString &piece : pieces) {
        const QStringList parts = piece.split(QLatin1Char('='));
        const QString value = parts.size() == 2 ? parts.at(1) : QString();
        if (piece.startsWith(QLatin1String("win="))) {
            m_opening = 1;
            // "new" stands for a window without a name, so only another value becomes the frame
            // target.
            if (value != QLatin1String("new"))
                m_frameTarget = unescapedField(value);
        }
        if (piece.startsWith(QLatin1String("lng=")))
            m_targetLanguage = unescapedField(value);
        if (piece.startsWith(QLatin1String("js=")))
            js_onclick = QUrl::fromPercentEncoding(value.toUtf8());
    }

    if (head.startsWith(PageHead)) {
        m_type = PageLink;
        m_url = rest;
    } else if (webHead) {
        m_type = WebLink;
        // Stored as it stands, without decoding. toUrlText keeps "%" when it writes the address,
        // so repeated reading and writing does not encode it twice.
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

// A quick test before closer parsing. True means only that one of the heads occurs somewhere,
// which ordinary text can do as well. The matchers are built once, on the first call.
bool HyperLink::mayHoldPageOrFileLink(const QString &text)
{
    static const QStringMatcher page(PageHead);
    static const QStringMatcher file(FileHead);
    return page.indexIn(text) >= 0 || file.indexIn(text) >= 0;
}

QString HyperLink::targetLanguage(const HTMLElementTemplateContext *context) const
{
    const WebProject *project = context ? context->project() : nullptr;
    return project ? targetLanguage(project) : m_targetLanguage;
}

// The project may be null only when the page name is empty, since the name is tested first and the
// project is used right after. An unknown page gives an empty address.
QString HyperLink::pageUrl(WebProject *project, const QString &pageName, const QString &language,
                           bool preview) const
{
    WebPageData *page = pageName.isEmpty() ? nullptr : project->loadPage(pageName);
    if (!page)
        return QString();
    // "@" stays so that the language key "@lng@" reaches the page script.
    QString url = percentEncoded(project->pageHtmlFileName(page, language, preview), "@");
    // The same prefix as in the link text, so anchors on the page need ids that start with it.
    // Nothing is exempt from encoding in the name itself.
    if (!m_anchor.isEmpty())
        url += QLatin1Char('#') + anchorPrefix() + percentEncoded(m_anchor, "");
    return url;
}

QString HyperLink::webUrl(bool preview, WebProject *project, const QString &currentPage,
                          const QString &languageKey) const
{
    if (!isDefined())
        return QString();

    switch (m_type) {
    case PageLink: {
        // A usable target language wins, then the language of the page being written. On a site
        // with one language both are dropped, so that the file name is asked for without any.
        QString language = targetLanguage(project);
        if (language.isEmpty())
            language = languageKey;
        if (!project)
            return QString();
        if (!project->languageSettings().isMultilanguage())
            language.clear();
        return pageUrl(project, trimmedUrl(), language, preview);
    }
    case WebLink:
        // "%" is kept, so an address that is already encoded, such as one with "%20", does not
        // become "%2520".
        return percentEncoded(trimmedUrl(), "&=:/?-@#~!,%$");
    case EmailLink:
        return QLatin1String("mailto:") + percentEncoded(trimmedUrl(), "&=:/?-@#~!%$");
    // A language link stays on the current page and changes only the language: first the choice
    // for this copy, then the shared target, and the page's own language when no shared target is
    // stored.
    case LanguageLink: {
        if (!project)
            return QString();
        QString language = chosenLanguageFrom(project, languageKey);
        if (language.isEmpty())
            language = m_targetLanguage.isEmpty() ? languageKey : targetLanguage(project);
        return pageUrl(project, currentPage, language, preview);
    }
    // The preview and the generated site keep the files in different places, so only the folder in
    // front differs. "/" is kept to let a name hold subfolders.
    case FileLink:
        return (preview ? PreviewFilesFolder
                        : ApplicationSettings::generatedFilesFolderName() + QLatin1Char('/'))
               + percentEncoded(trimmedUrl(), "/");
    // This and the blog word are markers, not addresses; attributeAddress keeps them out of the
    // HTML attributes.
    case MarketCardLink:
        return QStringLiteral("MARKET_CARD");
    case BlogLink:
        return QStringLiteral("BLOG");
    default:
        return QString();
    }
}

QString HyperLink::genericWebUrl(const HTMLElementTemplateContext *context) const
{
    if (!context) {
        qWarning() << "#WARNING appel genericWebUrl avec HTMLElementTemplateContext *c=0";
        return QString();
    }
    QString url = webUrl(context->isPreview(), context->project(), context->pageName(),
                         context->languageKey());
    context->replacePlaceholders(url);
    return url;
}

// A named frame target wins over the opening mode. After that, 1 gives "_blank" for the types left
// here, -1 gives it for web links only, and 0 never does.
QString HyperLink::targetAttribute() const
{
    if (m_type == MarketCardLink || m_type == BlogLink)
        return QString();
    if (!m_frameTarget.isEmpty())
        return m_frameTarget;
    if (m_opening == 1 || (m_opening == -1 && m_type == WebLink))
        return QStringLiteral("_blank");
    return QString();
}

// The project's debug switch suppresses the script. Without a context or a project there is no
// switch to ask, and the script is returned.
QString HyperLink::jsOnClick(const HTMLElementTemplateContext *context) const
{
    WebProject *project = context ? context->project() : nullptr;
    if (project && project->generalSettings()->debug_disable_html)
        return QString();
    return js_onclick;
}

QString HyperLink::jsOnClick(const GlobalHTMLGenerationContext *context) const
{
    WebProject *project = context ? context->project() : nullptr;
    if (project && project->generalSettings()->debug_disable_html)
        return QString();
    return js_onclick;
}

QString HyperLink::attributeAddress(const HTMLElementTemplateContext *context) const
{
    return (m_type == MarketCardLink || m_type == BlogLink) ? QString() : genericWebUrl(context);
}

QString HyperLink::onClickAttribute(const HTMLElementTemplateContext *context) const
{
    if (!isDefined())
        return QString();
    // Works out the address itself; hrefAttribute calls the other overload with the address it
    // already has.
    return onClickAttribute(context, attributeAddress(context));
}

QString HyperLink::onClickAttribute(const HTMLElementTemplateContext *context,
                                    const QString &url) const
{
    // Every value is a string argument of the script inside an attribute:
    // escaped for the script first, then for the attribute.
    const QString urlText = HtmlCssHelpers::escapeJavaScriptStringInAttribute(url).trimmed();

    QString parameters;
    const QString target = targetAttribute();
    // A target means nothing without an address, so it is left out then.
    if (!urlText.isEmpty() && !target.isEmpty()) {
        parameters = QLatin1String("'targ':'")
                     % HtmlCssHelpers::escapeJavaScriptStringInAttribute(target) % QLatin1Char('\'');
    }
    // The link's own script is code the author wrote: only made safe for the
    // attribute, so that the browser hands it to the script engine unchanged.
    const QString script = jsOnClick(context);
    if (!script.isEmpty()) {
        // The comma is needed only after a target, so both parts together read
        // "'targ':'_blank','js':function(){...}".
        if (!parameters.isEmpty())
            parameters += QLatin1Char(',');
        parameters += QLatin1String("'js':function(){")
                      % HtmlCssHelpers::toHtmlEntities(script, false) % QLatin1Char('}');
    }

    // The parameters are always passed as an object: with neither target nor script the call ends
    // in ",{})". The blank at the end separates the next attribute.
    return QLatin1String("onclick=\"return zuOnClick('") % urlText % QLatin1String("',{")
           % parameters % QLatin1String("})\" ");
}

QString HyperLink::hrefAttribute(const HTMLElementTemplateContext *context) const
{
    // The address is worked out once for both attributes.
    const QString url = attributeAddress(context);
    QString urlText = HtmlCssHelpers::toHtmlEntities(url, false);
    // An empty address would make the browser reload the page on a click, so a script that does
    // nothing takes its place. An undefined link gets this too, but no onclick.
    if (urlText.isEmpty())
        urlText = QStringLiteral("javascript:void(0)");
    return QLatin1String("href=\"") % urlText % QLatin1String("\" ")
           % (isDefined() ? onClickAttribute(context, url) : QString());
}

// Unlike hrefAttribute, this leaves out the link's target and script and gives nothing at all for
// an undefined link.
QString HyperLink::plainHrefAttribute(const HTMLElementTemplateContext *context) const
{
    if (!isDefined())
        return QString();
    return QLatin1String("href=\"") + HtmlCssHelpers::toHtmlEntities(attributeAddress(context), false)
           + QLatin1String("\" onclick=\"void(0)\" ");
}

bool HyperLink::leadsTo(const WebProject *project, const QString &pageName,
                        const QString &languageCode) const
{
    if (!isDefined())
        return false;
    if (m_type == LanguageLink) {
        // The page name is not compared, because a language link stays on whichever page shows it.
        // On the "fr" copy a link to "en" leads elsewhere, and one to "fr" leads to the page
        // itself.
        const QString language = targetLanguageFrom(project, languageCode);
        return !language.isEmpty() && language == languageCode;
    }
    if (m_type == PageLink) {
        if (trimmedUrl() != pageName)
            return false;
        const QString language = targetLanguage(project);
        // An empty language on either side matches any other, so a page link without a fixed
        // language leads to the given page in each copy.
        return languageCode.isEmpty() || language.isEmpty() || language == languageCode;
    }
    return false;
}

bool HyperLink::sameTarget(const HTMLGenerationContext *context) const
{
    return context && leadsTo(context->project(), context->pageName(), context->language());
}

bool HyperLink::pointsTo(const HTMLElementTemplateContext *context) const
{
    return context && leadsTo(context->project(), context->pageName(), context->language());
}

QVariantMap HyperLink::variantMap(const QString &url, const QString &script) const
{
    QVariantMap map;
    // Type and opening go in as integers, which jsonObject relies on to write them without quotes.
    map.insert(QStringLiteral("type"), m_type);
    map.insert(QStringLiteral("open"), m_opening);
    map.insert(QStringLiteral("js"), script);
    // A card link hands over its stored address here, not the marker word that webUrl gives.
    map.insert(QStringLiteral("url"), m_type == MarketCardLink ? m_url : url);
    return map;
}

QVariant HyperLink::toVariant(const HTMLElementTemplateContext *context) const
{
    if (!context)
        qWarning("Error: %s", "QVariant HyperLink::toVariant(HTMLElementTemplateContext*) const");
    // A null context is logged but still gives a full map with an empty address. The script is
    // included, since jsOnClick accepts null.
    const QString url = context ? genericWebUrl(context) : QString();
    return variantMap(url, jsOnClick(context));
}

QVariant HyperLink::toVariant(const GlobalHTMLGenerationContext *context) const
{
    if (!context)
        qWarning("Error: %s", "QVariant HyperLink::toVariant(GlobalHTMLGenerationContext*) const");
    // There is no current page in this context, so a language link gets an empty address. Page
    // links without a fixed language are built with the general key in place of a code.
    const QString url = context
        ? webUrl(context->isPreview(), context->project(), QString(), AnyLanguageKey)
        : QString();
    return variantMap(url, jsOnClick(context));
}

QString HyperLink::toJson(const HTMLElementTemplateContext *context) const
{
    return jsonObject(toVariant(context).toMap());
}

QString HyperLink::toJson(const GlobalHTMLGenerationContext *context) const
{
    return jsonObject(toVariant(context).toMap());
}

// Tries the page's title in the link's target language, or in the given language when there is
// none, then the page's name in the virtual folder, and last the address itself. A blank title
// counts as missing.
QString HyperLink::destinationName(WebProject *project, const QString &language) const
{
    if (m_type == NoLink)
        return QString();
    if (m_type == PageLink && project) {
        const QString target = targetLanguage(project);
        const WebPageData *page = trimmedUrl().isEmpty() ? nullptr : project->loadPage(trimmedUrl());
        // The cast gives null for language data of another kind, and the search goes on with the
        // virtual name.
        const auto *texts = page ? dynamic_cast<const LanguageDependantDataPage *>(
                                       page->findLanguageData(target.isEmpty() ? language : target))
                                 : nullptr;
        if (texts && !texts->webTitle().trimmed().isEmpty())
            return texts->webTitle().trimmed();
    }
    if (m_type == PageLink && project && project->pagesVirtualFolder()) {
        const QString name = project->pagesVirtualFolder()->entryForPath(m_url).virtualName();
        if (!name.isEmpty())
            return name;
    }
    QString address = trimmedUrl();
    if (m_type == EmailLink && address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        address = address.mid(7);
    return address;
}

QString HyperLink::description(WebProject *project, bool shortForm) const
{
    if (!isDefined())
        return QCoreApplication::translate("HyperLink", "No link defined");
    if (m_type == LanguageLink && project && project->languageSettings().isMultilanguage()) {
        QStringList copies;
        const QStringList codes = project->languageSettings().languageCodes();
        for (const QString &code : codes) {
            // One entry for each language copy, since each may have its own target. With "fr",
            // "en" and a shared target "en", both entries lead to "en"; a copy without any target
            // is shown leading to itself.
            const QString target = targetLanguageFrom(project, code);
            copies << LanguageSupport::languageName(code) + QStringLiteral(" \u2192 ")
                          + LanguageSupport::languageName(target.isEmpty() ? code : target);
        }
        return copies.join(QStringLiteral(", "));
    }
    // The other types show their address. A language link also ends here on a site with one
    // language or without a project.
    if (m_type != PageLink)
        return trimmedUrl();

    VirtualFileEntry entry;
    if (project && project->pagesVirtualFolder())
        entry = project->pagesVirtualFolder()->entryForPath(m_url);

    QString language;
    if (project && project->languageSettings().isMultilanguage()) {
        const QString code = targetLanguage(project);
        if (!code.isEmpty())
            language = QLatin1Char('(') + code + QLatin1Char(')');
    }

    QString name = entry.virtualName();
    // The short form replaces the folder path with "../", and only when there is a path; the long
    // form puts the whole path before the name.
    if (shortForm) {
        if (!entry.path().isEmpty())
            name.prepend(QLatin1String("../"));
    } else {
        name.prepend(entry.path());
    }
    // Both values go into one arg() call, which fills the places in a single pass. With two
    // chained calls a page name holding "%2" would be filled in as well.
    return QStringLiteral("%1 %2").arg(name, language);
}
