#pragma once

#include "core/serialization/xmlmapping.h"

#include <QString>
#include <QStringList>

class WebProject;

// The web fonts a page uses, stored in the page as "fonts_glyphs".
//
// Only the page-head code is here so far: the font entries and the list of
// the web-font service's families come with the font management, and until
// then no family is known to the service, so no font gets a link.
class WebFontCatalogue : public XmlMapping
{
public:
    WebFontCatalogue();
    ~WebFontCatalogue() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    // The seven families every computer is expected to have, which the font
    // lists offer first.
    static QStringList standardFonts();
    // The families of the web-font service, as its catalogue lists them.
    QStringList webFontFamilies() const;
    // The head code that loads the page's web fonts: one style-sheet link
    // per family in use that the service lists, then a script declaring
    // the families loaded (with an empty list when there are none).
    QString pageHeadCode() const;

    // The catalogue names of the web fonts the project's pages use that the
    // computer has not installed. Empty while the service lists no family.
    static QStringList missingFontsOfProject(WebProject *project);
};
