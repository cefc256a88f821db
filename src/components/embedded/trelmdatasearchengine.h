#pragma once

#include "model/site/trelmdatageneric.h"
#include "model/legacy/buttongraphicproperties.h"
#include "model/legacy/buttonlookholder.h"

class TrelmLanguageDataSearchEngine;
class WebProject;

// The data of the site search box: a text field and a styled button at its
// right end, the button's label and tooltip kept per language.
class TrelmDataSearchEngine : public TrelmDataGeneric, public ButtonLookHolder
{
    QUILLORA_XML_CLASS

public:
    TrelmDataSearchEngine();
    ~TrelmDataSearchEngine() override;

    XmlMapping *copyFrom(const XmlMapping *other) override;
    WysiwygModuleGeneric *createModule() override;
    // "background", "button_width", then "button_graphics".
    void mapData(XmlMappingContext *ctx) override;
    // The base's references, then those of the button's look.
    void applyOperation(ResourceReferenceOperation *operation) override;
    // The box style is stored but never drawn.
    bool hasBackground() const override;

    QString generateHtml(HTMLElementTemplateContext *context) override;
    // Also tells the run that the site needs its search index, even while
    // the output is off.
    void generateElement(HTMLGenerationContext *context, int zIndex) override;
    // What a page holding a search box runs once it is read and the
    // search's script has run: the box learns the address of the site's
    // index in the page's language.
    static QString indexDeclaration(const HTMLGenerationContext *page, const WebProject *site);

    // The record of a language; with create a missing one is made.
    TrelmLanguageDataSearchEngine *languageData(const QString &language, bool create = true);

    // The search button's look: pictograms, no background images, no
    // pressed look and no link; its texts per language.
    ButtonGraphicProperties &buttonLook() override;
    int buttonLookParts() const override;
    QString *buttonText(const QString &language, Text text, bool create) override;

    int button_width = 80;
    ButtonGraphicProperties button_graphics;
};
