#pragma once

class WebPageData;
class WebProject;
class WysiwygDataGeneric;

// Gives a component that comes onto a page from elsewhere (pasted, dropped,
// duplicated) its texts in the languages the page shows, so that what it
// read where it was copied reads here too. On a page taking part in the
// site's languages, the texts kept without a language go to the first
// language, as they do when a page takes up the languages, and each other
// language without texts of its own takes the first language's, as "Copy
// texts from another language..." gives them; on a page without languages,
// the texts kept without one come from the first language. Texts a
// language already has stay as they are.
class PastedTextLanguages
{
public:
    // page is where the component goes; nothing changes without one.
    PastedTextLanguages(const WebProject &site, const WebPageData *page);

    void fit(WysiwygDataGeneric &component) const;

private:
    const WebProject &m_site;
    const WebPageData *m_page;
};
