#pragma once

#include <QPoint>
#include <QString>
#include <QVector>

class HTMLGenerationContext;
class WebProject;

// The context handed to a component's HTML template: either a copy of the
// page being generated, or a standalone one for rendering a component in
// the editor (an internal preview), whose callers fill in the language,
// the page name and the project themselves.
class HTMLElementTemplateContext
{
public:
    // An internal preview, of project or else of the current project.
    explicit HTMLElementTemplateContext(WebProject *project = nullptr);
    // A copy of the page being generated; pageContext is not owned. The
    // CSS rules added to a copy of a const page reach no page.
    explicit HTMLElementTemplateContext(const HTMLGenerationContext *pageContext);
    explicit HTMLElementTemplateContext(HTMLGenerationContext *pageContext);

    // The project it was given, or the current project.
    WebProject *project() const;
    void setProject(WebProject *project) { m_project = project; }
    const HTMLGenerationContext *pageContext() const { return m_pageContext; }
    // The page being written when the context was made from a writable
    // one; null otherwise.
    HTMLGenerationContext *writablePageContext() const { return m_cssTarget; }

    // The language whose texts the components show; empty for a page that
    // is not multilingual.
    const QString &language() const { return m_language; }
    // The site language of the file being written.
    const QString &languageKey() const { return m_languageKey; }
    void setLanguage(const QString &language, const QString &languageKey);
    const QString &translationLanguage() const { return m_translationLanguage; }
    void setTranslationLanguage(const QString &language) { m_translationLanguage = language; }
    const QString &pageName() const { return m_pageName; }
    void setPageName(const QString &pageName) { m_pageName = pageName; }

    // Rendered inside the editor rather than written into a generated page:
    // templates leave out what only a published page can show.
    bool isInternalPreview() const { return m_internalPreview; }
    void setInternalPreview(bool internalPreview) { m_internalPreview = internalPreview; }
    // A local preview rather than a publication.
    bool isPreview() const { return m_preview; }
    void setPreview(bool preview) { m_preview = preview; }

    // Added to the component's position by its writer.
    QPoint positionOffset() const { return m_positionOffset; }
    void setPositionOffset(const QPoint &offset) { m_positionOffset = offset; }

    // How deeply template frames are nested while their contents are written.
    int templateDepth() const { return m_templateDepth; }
    void setTemplateDepth(int depth) { m_templateDepth = depth; }

    // Appends the CSS rules to the page's CSS; without a page they reach
    // no output.
    void addCss(const QString &css);
    void appendCss(const QString &css) { addCss(css); }
    // Hands code to the page, which runs it once it is read and its
    // libraries have run (see HTMLGenerationContext::startCode); false
    // without a page, where the component writes it itself.
    bool addStartCode(const QString &code);
    // Whether the page's scripts may wait for its first paint as far as
    // its head goes; false without a page.
    bool scriptsMayWait() const;

    // Replaces, case-sensitively and in this order, "$trelm.FTP_LOGIN" by
    // the FTP login (always empty: the placeholder goes away), then
    // "$trelm.LANG" and "$zu_var.LANG" by the language.
    void replacePlaceholders(QString &text) const;
    // Replaces each marker "#_" + name + "_(" + number + ")#" (the number an
    // integer, perhaps negative) by value in integer mode, else by the
    // marker's number plus value written as QString::number(…, 'g', 6).
    static void replaceNumericPlaceholders(const QString &name, QString &text, int value,
                                           bool integerMode);
    // A marker name and what replaces its markers, as above.
    struct NumericPlaceholder
    {
        QString name;
        int value;
        bool integerMode;
    };
    // The same as replaceNumericPlaceholders() above for each placeholder
    // in their order, the text read once where no replacement can make or
    // unmake another's marker.
    static void replaceNumericPlaceholders(QString &text,
                                           const QVector<NumericPlaceholder> &placeholders);

private:
    QString m_language;
    QString m_languageKey;
    bool m_internalPreview = true;
    bool m_preview = false;
    QString m_pageName;
    WebProject *m_project = nullptr;
    QPoint m_positionOffset;
    QString m_translationLanguage;
    QString m_ftpLogin;
    int m_templateDepth = 0;
    const HTMLGenerationContext *m_pageContext = nullptr;
    HTMLGenerationContext *m_cssTarget = nullptr;
};
