#pragma once

#include "core/xmlmapping.h"

#include <QString>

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

    // Prefix of the anchors of generated pages.
    static QString anchorPrefix();

    // The stored target language as it counts for project: unchanged
    // without a project, empty unless the site is multilingual and still
    // has that language (compared without regard to case).
    QString targetLanguage(const WebProject *project) const;

    // Reading repairs web addresses that lack "://".
    void xmlSerialize(XmlMappingContext *ctx) override;

    // The link text; context may be null.
    QString toUrlText(const HTMLGenerationContext *context) const;
    // Fills this link from a link text. Parse into a fresh link: fields the
    // text does not mention keep their values.
    void fromUrlText(const QString &text);

    // The script run on click; the link editor writes it simplified and trimmed.
    QString js_onclick;

private:
    void repairWebUrl();

    int m_type = NoLink;
    QString m_url;
    int m_opening = -1;
    QString m_targetLanguage;
    QString m_anchor;
    QString m_frameTarget;
};
