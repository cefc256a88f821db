#pragma once

#include "editor/framework/trelmmodulegeneric.h"

class TrelmDataDynMenu;
class QStringList;

// The editor object of the navigation menu: a menu just placed gets sample
// entries; at every change of size or geometry the design's line heights
// are measured again and every edited language's labels are fitted into
// the menu's box; the menu is drawn from its own published HTML.
class TrelmModuleDynMenu : public TrelmModuleGeneric
{
    Q_OBJECT

public:
    TrelmModuleDynMenu();
    ~TrelmModuleDynMenu() override;

    void initComponent(bool isNew) override;
    // Minimum size, layout pass, then the rendering is loaded again.
    void geometryChanged(const QString &reason) override;
    // When the entries or their labels changed, a box too small to show
    // every top-level entry grows to show them (within the page): true
    // when referenceData got the new size.
    bool onPropertyChanged(QObject *sender, WysiwygDataGeneric *data,
                           WysiwygDataGeneric *referenceData) override;
    void paintComponent(QPainter *painter) override;
    // A menu is never turned.
    bool isRotatable() const override;
    void sizeChanged() override;
    QString inspectorTitle() const override;

    // Measures the two line heights from the design's text styles, then
    // loads, fits and stores the labels of every edited language, the one
    // being edited last, so that the tree ends holding its labels.
    void updateMenuLayout();

private:
    TrelmDataDynMenu *menuData() const;
    // The entry tree and the labels of the languages, as one text.
    static QString entriesText(TrelmDataDynMenu &menu, const QStringList &languages);
};
