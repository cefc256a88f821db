#pragma once

#include "components/menu/dynmenudesign.h"
#include "components/menu/dynmenuitem.h"
#include "model/site/trelmdatageneric.h"

#include <QVector>

class TrelmLanguageDataDynMenu;

// The data of the navigation menu component: the tree of entries with
// their links, the menu's look, and per language the entries' labels and
// how many top-level entries fit into the bar.
class TrelmDataDynMenu : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    // No entries, the design's defaults, 100 × 100 pixels.
    TrelmDataDynMenu();
    ~TrelmDataDynMenu() override;

    // Member-wise: the language records are copied, the entry tree is
    // shared with the source until either changes it, and the identity
    // stays the source's until renewIdentity().
    TrelmDataDynMenu &operator=(const TrelmDataDynMenu &other);
    // operator=() from another menu; anything else changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // "background", "menu_data", "menu_graphics".
    void mapData(XmlMappingContext *ctx) override;
    WysiwygModuleGeneric *createModule() override;
    // The base's references and the language records' labels, then every
    // entry's link.
    void applyOperation(ResourceReferenceOperation *operation) override;
    // Each entry that leads nowhere without the page (see
    // DynMenuItem::deadEndsWithout()), named by its labels.
    QList<PageDeadEnd> deadEndsWithout(const QString &pageName) override;
    // Takes those entries and their labels out; the menu stays.
    bool removeDeadEndsWithout(const QString &pageName) override;

    // The menu box with its bar of top-level entries, its configuration
    // and the sub-menus' script arrays, in the context's language. Only
    // reads the component: the labels are loaded into a copy of the tree,
    // and a language without a record shows empty labels. Empty without a
    // context.
    QString generateHtml(HTMLElementTemplateContext *context) override;
    void generateElement(HTMLGenerationContext *context, int zIndex) override;

    // The record of a language; with create a missing one is made.
    TrelmLanguageDataDynMenu *languageData(const QString &language, bool create = true);
    // Every record of the menu's labels, in stored order.
    QList<TrelmLanguageDataDynMenu *> labelRecords() const;

    // Corners, a 1-pixel border and the background of the menu box.
    QString mainBoxCss() const;
    // The class attribute of a top-level entry element: with entries, the
    // reacting form that carries their script arrays; without, a plain entry
    // that reacts when reacts is set. Ends with a blank.
    QString rootItemAttributes(const HTMLElementTemplateContext *context,
                               const QVector<DynMenuNode> *entries, bool reacts) const;

    DynMenuItem menu_data;
    DynMenuDesign menu_graphics;
};
