#include "components/menu/trelmmoduledynmenu.h"

#include "components/menu/trelmdatadynmenu.h"
#include "components/menu/trelmlanguagedatadynmenu.h"
#include "editor/framework/wysiwygcomponent.h"

#include <QFont>
#include <QFontMetrics>

namespace {

int lineHeight(const RichTextStyle &style)
{
    QFont font;
    style.applyToFont(font);
    return QFontMetrics(font).height();
}

} // namespace

TrelmModuleDynMenu::TrelmModuleDynMenu() = default;

TrelmModuleDynMenu::~TrelmModuleDynMenu() = default;

TrelmDataDynMenu *TrelmModuleDynMenu::menuData() const
{
    return dynamic_cast<TrelmDataDynMenu *>(componentData());
}

void TrelmModuleDynMenu::initComponent(bool isNew)
{
    TrelmModuleGeneric::initComponent(isNew);
    TrelmDataDynMenu *menu = menuData();
    if (isNew && menu) {
        TrelmLanguageDataDynMenu *record = menu->languageData(getCurrentLangCode());
        menu->setSize(QSize(200, 30));
        menu->menu_data.loadLabels(record);
        for (int i = 1; i <= 3; ++i) {
            DynMenuNode entry;
            entry.setLabelData(DynMenuLabel(tr("sample_menu %1").arg(i)));
            if (i == 1) {
                for (int j = 1; j <= 3; ++j) {
                    DynMenuNode subEntry;
                    subEntry.setLabelData(DynMenuLabel(tr("sample_sub_menu %1").arg(j)));
                    entry.appendChild(subEntry);
                }
            }
            menu->menu_data.appendChild(entry);
        }
        menu->menu_data.storeLabels(record);
    }
    updateMenuLayout();
    initializingWebKitRenderer();
    reloadWebKitRenderer();
}

void TrelmModuleDynMenu::geometryChanged(const QString &reason)
{
    TrelmModuleGeneric::geometryChanged(reason);
    if (item())
        item()->setMinimumSize(QSize(25, 25));
    updateMenuLayout();
    reloadWebKitRenderer();
}

bool TrelmModuleDynMenu::onPropertyChanged(QObject *sender, WysiwygDataGeneric *data,
                                           WysiwygDataGeneric *referenceData)
{
    Q_UNUSED(sender)
    Q_UNUSED(data)
    Q_UNUSED(referenceData)
    return false;
}

void TrelmModuleDynMenu::paintComponent(QPainter *painter)
{
    paintWebKitRendering(painter);
}

bool TrelmModuleDynMenu::isRotatable() const
{
    return false;
}

void TrelmModuleDynMenu::sizeChanged()
{
    updateMenuLayout();
}


QString TrelmModuleDynMenu::inspectorTitle() const
{
    return tr("DynMenu properties");
}

void TrelmModuleDynMenu::updateMenuLayout()
{
    TrelmDataDynMenu *menu = menuData();
    if (!menu)
        return;
    DynMenuDesign &design = menu->menu_graphics;
    design.height_rootmenu = lineHeight(design.root_style.textStyle());
    design.height_submenu = lineHeight(design.submenu_style.textStyle());
    const QSize box = menu->geometry.size;

    QStringList languages = editedLanguages();
    const QString edited = getCurrentLangCode();
    if (!edited.isEmpty()) {
        languages.removeAll(edited);
        languages.append(edited);
    }
    for (const QString &code : qAsConst(languages)) {
        TrelmLanguageDataDynMenu *record = menu->languageData(code);
        menu->menu_data.loadLabels(record);
        menu->menu_data.fitTopMenu(design, box, record);
        menu->menu_data.storeLabels(record);
    }
}
