#pragma once

#include "model/fonts/fontglyphentry.h"
#include "core/serialization/xmlmappingvector.h"
#include "model/resources/generationresource.h"

#include <QList>
#include <QString>
#include <QStringList>

class WebProject;

// The web fonts of one page: per font family and style, the characters the
// page writes in it. Stored in the page as "fonts_glyphs" and refilled at
// every save of the page; the page head loads each web font for just those
// characters.
//
// Its static lookups answer for fonts in general: the standard fonts, the
// families and variants of the web-font catalogue file, and the web fonts
// a site uses that this computer lacks.
class WebFontCatalogue : public GenerationResource
{
public:
    WebFontCatalogue();
    explicit WebFontCatalogue(const QList<FontGlyphEntry> &entries);
    WebFontCatalogue(const WebFontCatalogue &other);
    // Takes the other's entries only; version and validity stay.
    WebFontCatalogue &operator=(const WebFontCatalogue &other);
    ~WebFontCatalogue() override;

    // The inherited fields, then "items".
    void xmlSerialize(XmlMappingContext *ctx) override;
    // The catalogue makes no file of its own.
    bool buildFile(const GlobalHTMLGenerationContext *context, const QString &path) override;

    QList<FontGlyphEntry> items() const;
    // The family texts of the entries, each once.
    QStringList families() const;
    // The page-head code loading the page's web fonts: one style-sheet link
    // per family the catalogue file lists, asking for every weight and style
    // the page writes in it (the nearest the family offers) and for the
    // page's characters only, then a script listing the families loaded.
    QString pageHeadCode() const;

    // The seven families every computer is expected to have.
    static QStringList standardFonts();
    // The families of the catalogue file, in file order. The file is read
    // once per run; a file that could not be read is tried again.
    static QStringList webFontFamilies();
    // The variants of family (exact case), the one listed last first.
    static QStringList variantsOf(const QString &family);
    // Lists in missing (when given) the catalogue families the project's
    // pages and templates use that are not installed. False without project.
    static bool missingWebFonts(WebProject *project, QStringList *missing);

private:
    XmlMappingVector<FontGlyphEntry> m_items;
};
