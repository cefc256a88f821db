#pragma once

#include "model/site/trelmdatageneric.h"
#include "model/legacy/buttongraphicproperties.h"
#include "model/legacy/buttonlookholder.h"

class QSize;
class TrelmLanguageDataButton;

// The data of the button component: its look and its link, and per
// language its label and tooltip.
class TrelmDataButton : public TrelmDataGeneric, public ButtonLookHolder
{
    QUILLORA_XML_CLASS

public:
    TrelmDataButton();
    ~TrelmDataButton() override;

    XmlMapping *copyFrom(const XmlMapping *other) override;
    // "background", then "graphic_props".
    void mapData(XmlMappingContext *ctx) override;
    WysiwygModuleGeneric *createModule() override;
    // The base's references, then those of the look.
    void applyOperation(ResourceReferenceOperation *operation) override;
    // The button itself when its only link leads to the page, named by its
    // labels.
    QList<PageDeadEnd> deadEndsWithout(const QString &pageName) override;
    bool removeDeadEndsWithout(const QString &pageName) override;

    QString generateHtml(HTMLElementTemplateContext *context) override;
    void generateElement(HTMLGenerationContext *context, int zIndex) override;
    // The shop or blog scripts when the link needs them.
    QStringList libraryGroups() const override;

    // The record of a language; with create a missing one is made.
    TrelmLanguageDataButton *languageData(const QString &language, bool create = true);

    // The button's look, every part of it, its texts per language.
    ButtonGraphicProperties &buttonLook() override;
    int buttonLookParts() const override;
    QString *buttonText(const QString &language, Text text, bool create) override;

    // The markup of one styled button of size, drawn from properties; the
    // shared writer of buttons, forms, the search box and the colours
    // preview. Empty without a context.
    static QString buttonHtml(HTMLElementTemplateContext *context,
                              ButtonGraphicProperties *properties, const QSize &size,
                              const QString &label, const QString &tooltip,
                              const QString &styleText, const QString &classText);

    ButtonGraphicProperties graphic_props;
};
