/*
 * Keeps the menu's labels, line heights and box in step while it is edited, and paints the
 * rendering of its HTML. The entry tree holds the labels of one language at a time, so the layout
 * pass loads a language's record into it, fits it to the box and stores it back before the next.
 * Layout comes before each reload of the renderer, so that the HTML is built from the fitted data.
 * Property changes are compared separately, on copies of the tree and design, to find out whether
 * the box must grow.
 */
#include "components/menu/trelmmoduledynmenu.h"

#include "components/menu/trelmdatadynmenu.h"
#include "components/menu/trelmlanguagedatadynmenu.h"
#include "core/serialization/xmlmapping.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/wysiwygscene.h"

#include <QFont>
#include <QFontMetrics>

#include <algorithm>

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

// Null when the component's data is of another class or absent; callers check before use.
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
        // The layout pass below loads labels from the records again, so the samples must be stored
        // first. The record gets them in pre-order: menu 1, its three sub-entries, menu 2, menu 3.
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
    auto *stored = dynamic_cast<TrelmDataDynMenu *>(data);
    auto *edited = dynamic_cast<TrelmDataDynMenu *>(referenceData);
    if (!stored || !edited)
        return false;
    // Entries added, renamed or moved show at once: a box too small for
    // them grows, as far as the page goes, in the same change.
    const QStringList languages = editedLanguages();
    // A change of size alone leaves both texts equal and ends here, so a box the user has made
    // smaller is not enlarged again.
    if (entriesText(*stored, languages) == entriesText(*edited, languages))
        return false;
    // Measured on a copy, so that asking for a size leaves the edited design as it is.
    DynMenuDesign design = edited->menu_graphics;
    design.height_rootmenu = lineHeight(design.root_style.textStyle());
    QSize size = edited->geometry.size;
    for (const QString &code : languages) {
        // Loading labels changes the tree, hence a copy for each language. The size carries over
        // from one language to the next, so the result takes all of them into account.
        DynMenuItem tree = edited->menu_data;
        tree.loadLabels(edited->languageData(code));
        size = tree.sizeShowingAll(design, size);
    }
    const WysiwygComponent *component = item();
    if (const auto *scene = component ? dynamic_cast<WysiwygScene *>(component->itemScene()) : nullptr) {
        const QRectF page = scene->editableSceneRect();
        const QPoint at = edited->geometry.pos;
        // The room left on the page is the limit, but never less than the present size. At x 700
        // on a page ending at 1000, a 200 wide box may grow to 300; at x 900 it stays at 200 even
        // if more is needed.
        size = size.boundedTo(QSize(std::max(edited->geometry.size.width(), int(page.right()) - at.x()),
                                    std::max(edited->geometry.size.height(),
                                             int(page.bottom()) - at.y())));
    }
    if (size == edited->geometry.size)
        return false;
    edited->geometry.size = size;
    return true;
}

QString TrelmModuleDynMenu::entriesText(TrelmDataDynMenu &menu, const QStringList &languages)
{
    QString text = menu.menu_data.toXmlString(XmlMapping::dumpTag, true);
    for (const QString &code : languages) {
        // Looks the record up without creating it, so that comparing adds no empty records to
        // either menu.
        if (TrelmLanguageDataDynMenu *record = menu.languageData(code, false)) {
            for (const DynMenuLabel &label : record->labels())
                text += QLatin1Char('\n') + label.label();
        }
    }
    return text;
}

void TrelmModuleDynMenu::paintComponent(QPainter *painter)
{
    paintWebKitRendering(painter);
}

bool TrelmModuleDynMenu::isRotatable() const
{
    return false;
}

// Only the layout is redone here; loading the rendering again is left to geometryChanged().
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
    // Taking the edited language out and appending it moves it to the end, en, de, fr becoming de,
    // fr, en, and also covers it when the list lacks it.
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
