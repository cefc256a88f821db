#pragma once

#include "editor/inspector/wysiwyginspectorsheet.h"

class PSCacheCleanerWidget;
class QLabel;
class QSpacerItem;
class QVBoxLayout;

// The general page of the cart, account and currency components: a
// description of the component above the shop cache refresh box. The
// pages edit no field of the component. The form's name is the page's
// object name, its window title and the translation context of its texts.
class PrestaShopBlockInspector : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    int minimumSheetHeight() const override { return 0; }
    bool acceptsMultipleSelection() const override { return false; }
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

protected:
    // The texts are translated once, here; the page does not follow a later
    // change of the interface language.
    PrestaShopBlockInspector(QWidget *parent, const char *formName, int formHeight,
                             const char *description);

private:
    QVBoxLayout *verticalLayout;
    QLabel *label;
    QSpacerItem *topSpacer;
    PSCacheCleanerWidget *groupBox;
    QSpacerItem *bottomSpacer;
};
