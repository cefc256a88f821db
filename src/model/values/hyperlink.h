#pragma once

#include "core/serialization/xmlmapping.h"

#include <QMap>
#include <QString>
#include <QVariant>

#include <cstddef>

class GlobalHTMLGenerationContext;
class HTMLElementTemplateContext;
class HTMLGenerationContext;
class WebProject;

// The stored link of every record that can lead somewhere: a page, a web
// address, another language of the page shown, a resource file, an e-mail
// address, the shop's card, the blog, or a script only.
//
// Besides its XML form it has a one-line link text, which is how a link
// lives inside rich text: "trelm://contact#anchor-form|win=new&lng=en&".
class HyperLink : public XmlMapping
{
public:
    enum LinkType {
        NoLink = 0,
        PageLink = 1,
        WebLink = 2,
        LanguageLink = 3,
        FileLink = 4,
        EmailLink = 5,
        MarketCardLink = 6,
        BlogLink = 7,
        // Set by form components on their own submit and reset buttons.
        FormButtonLink = 8,
    };

    HyperLink();
    HyperLink(const HyperLink &) = default;
    HyperLink &operator=(const HyperLink &) = default;
    ~HyperLink() override;

    // A market card link leads to the one card of the shop: it keeps no url.
    void setType(int type);
    // Stores the type alone, for links that components preset themselves.
    void setTypeValue(int type) { m_type = type; }
    void setUrl(const QString &url) { m_url = url; }
    // A web link to url, opened in the same window.
    void setWebUrl(const QString &url);
    // No link and no url; anchor, languages, window and script stay.
    void clear();
    // -1 the type's default, 0 the same window, 1 a new window.
    void setOpening(int opening) { m_opening = opening; }
    // The anchor name, without "anchor-".
    void setAnchor(const QString &anchor) { m_anchor = anchor; }
    void setTargetLanguage(const QString &code) { m_targetLanguage = code; }
    void setFrameTarget(const QString &target) { m_frameTarget = target; }

    int linkType() const { return m_type; }
    int opening() const { return m_opening; }
    bool opensInNewWindow() const { return m_opening == 1; }
    bool opensInSameWindow() const { return m_opening == 0; }
    QString anchor() const { return m_anchor; }
    QString frameTarget() const { return m_frameTarget; }
    QString trimmedUrl() const { return m_url.trimmed(); }

    // A link leads somewhere or runs a script.
    bool isDefined() const { return m_type != NoLink || !js_onclick.isEmpty(); }
    bool isPageLink() const { return m_type == PageLink; }
    bool isWebLink() const { return m_type == WebLink; }
    bool isLanguageLink() const { return m_type == LanguageLink; }
    bool isFileLink() const { return m_type == FileLink; }
    bool isEmailLink() const { return m_type == EmailLink; }
    bool isMarketCardLink() const { return m_type == MarketCardLink; }
    bool isBlogLink() const { return m_type == BlogLink; }
    // Whether the link leads to the page pageName and does nothing else: no
    // script runs on a click.
    bool leadsOnlyToPage(const QString &pageName) const
    {
        return m_type == PageLink && js_onclick.isEmpty() && trimmedUrl() == pageName;
    }

    // Prefix of the anchors of generated pages.
    static QString anchorPrefix();

    // The stored target language as it counts for project: unchanged
    // without a project, empty unless the site is multilingual and still
    // has that language (compared without regard to case).
    QString targetLanguage(const WebProject *project) const;

    // The target language for the context's project; the stored one
    // without a context or project.
    QString targetLanguage(const HTMLElementTemplateContext *context) const;
    // The stored target language.
    QString targetLanguage(std::nullptr_t) const { return m_targetLanguage; }

    // A language link leads from each copy of a page to the language chosen
    // for that copy; a copy without a choice of its own leads to the stored
    // target language, as links did before there were choices.
    // The language the link leads to from the copy in copyLanguage: the one
    // chosen for that copy while the site has it and it is another, else
    // targetLanguage(project), which may be empty or the copy's own.
    QString targetLanguageFrom(const WebProject *project, const QString &copyLanguage) const;
    // Chooses target for the copy in copyLanguage; an empty target takes the
    // choice back.
    void setTargetLanguageFrom(const QString &copyLanguage, const QString &target);
    // The choices, by the language of the copy.
    const QMap<QString, QString> &targetLanguagesByCopy() const { return m_targetLanguagesByCopy; }
    // Whether the link leads from the copy in copyLanguage back to that
    // language (or to none) on a site with another language to lead to.
    bool leadsBackFrom(const WebProject *project, const QString &copyLanguage) const;
    // Gives the copy in copyLanguage, when the link leads back from it, the
    // site's first other language.
    void leadAwayFrom(const WebProject *project, const QString &copyLanguage);
    // The same for the copy of every language of the site.
    void leadAwayFromEveryCopy(const WebProject *project);
    // The site's first language other than language; empty when the site is
    // not multilingual or has no other.
    static QString firstOtherLanguage(const WebProject *project, const QString &language);

    // The address of the link in a generated page. currentPage is the file
    // name of the page being written, languageKey its language. Page and
    // language links are empty when the page does not load; names of pages,
    // files and anchors are percent-encoded, so the address is a valid URL
    // whatever characters they hold.
    QString webUrl(bool preview, WebProject *project, const QString &currentPage,
                   const QString &languageKey) const;
    // webUrl() for the context, with its placeholders replaced; empty (and a
    // warning) without a context.
    QString genericWebUrl(const HTMLElementTemplateContext *context) const;
    // The value of the HTML "target" attribute; empty for none.
    QString targetAttribute() const;
    // The script run on click; empty while the site's "debug_disable_html"
    // setting is on.
    QString jsOnClick(const HTMLElementTemplateContext *context) const;
    QString jsOnClick(const GlobalHTMLGenerationContext *context) const;

    // Attribute texts for an opening tag; each ends with a blank.
    // "onclick" calling the page script's zuOnClick; empty for no link.
    QString onClickAttribute(const HTMLElementTemplateContext *context) const;
    // "href" (a void script without address) followed by the onclick.
    QString hrefAttribute(const HTMLElementTemplateContext *context) const;
    // "href" followed by a neutral onclick; empty for no link.
    QString plainHrefAttribute(const HTMLElementTemplateContext *context) const;

    // Whether the link leads to the page being written, in its language.
    bool sameTarget(const HTMLGenerationContext *context) const;
    bool pointsTo(const HTMLElementTemplateContext *context) const;

    // "type", "open", "js" and "url" for the components' script templates.
    // With the run's context, page links name the page's file for the
    // language key "@lng@", which the page script fills in.
    QVariant toVariant(const HTMLElementTemplateContext *context) const;
    QVariant toVariant(const GlobalHTMLGenerationContext *context) const;
    // The same map as a JSON object, keys sorted:
    // { "js" : "", "open" : -1, "type" : 2, "url" : "..." }
    QString toJson(const HTMLElementTemplateContext *context) const;
    QString toJson(const GlobalHTMLGenerationContext *context) const;

    // A one-line text naming the link for the user. A page link shows the
    // page's virtual name, its virtual folder in full or as "../" in the
    // short form, and the target language in brackets; a language link on
    // a multilingual site where each copy leads ("English → Deutsch, ...").
    QString description(WebProject *project, bool shortForm) const;
    // What a visitor's assistive technology may call the link when nothing
    // else names it: a page link the page's title in its target language,
    // else in language (the language of the page the link is on), else the
    // page's name; any other link its address (an e-mail link without
    // "mailto:"). Empty without a link.
    QString destinationName(WebProject *project, const QString &language) const;

    // Reading trims web addresses and repairs those that lack "://". The
    // choices per copy are written only when there are any: a link without
    // them is stored as it always was.
    void xmlSerialize(XmlMappingContext *ctx) override;

    // The link text; context may be null.
    QString toUrlText(const HTMLGenerationContext *context) const;
    // Fills this link from a link text. Parse into a fresh link: fields the
    // text does not mention keep their values.
    void fromUrlText(const QString &text);
    // Whether text (a link text, or a stored text holding link texts) may
    // hold one that reads as a page or a file link. False only when it
    // holds neither head, which such a link text starts with as it stands:
    // a text can then be passed over without reading its links.
    static bool mayHoldPageOrFileLink(const QString &text);

    // The script run on click; the link editor writes it simplified and trimmed.
    QString js_onclick;

private:
    void repairWebUrl();
    // The address of page in language, with the anchor; empty when the page
    // does not load.
    QString pageUrl(WebProject *project, const QString &pageName, const QString &language,
                    bool preview) const;
    bool leadsTo(const WebProject *project, const QString &pageName,
                 const QString &languageCode) const;
    // The language chosen for the copy in copyLanguage as it counts for
    // project; empty without a choice that counts.
    QString chosenLanguageFrom(const WebProject *project, const QString &copyLanguage) const;
    QVariantMap variantMap(const QString &url, const QString &script) const;
    // The address the attributes name: none for the shop's card and the
    // blog, which the page script opens itself.
    QString attributeAddress(const HTMLElementTemplateContext *context) const;
    // onClickAttribute() of a defined link to that address.
    QString onClickAttribute(const HTMLElementTemplateContext *context, const QString &url) const;

    int m_type = NoLink;
    QString m_url;
    int m_opening = -1;
    QString m_targetLanguage;
    QMap<QString, QString> m_targetLanguagesByCopy;
    QString m_anchor;
    QString m_frameTarget;
};
