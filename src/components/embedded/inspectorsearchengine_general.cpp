/*
 * Offers a fixed list of button widths, bound to the search box handed to the sheet, and opens the
 * indexation settings from a button.
 */
#include "components/embedded/inspectorsearchengine_general.h"

#include "components/embedded/trelmdatasearchengine.h"
#include "components/embedded/trelmmodulesearchengine.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "editor/view/wysiwygview.h"
#include "components/embedded/uisearchsettings.h"
#include "ui_inspect_searchengine_general.h"

#include <QFont>

namespace {

constexpr int SmallestWidth = 20;
constexpr int LargestWidth = 200;
constexpr int WidthStep = 10;

} // namespace

InspectorSearchEngine_general::InspectorSearchEngine_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
    , ui(std::make_unique<Ui_inspect_searchengine_generalClass>())
{
    ui->setupUi(this);
    // The upper end is included: 20, 30 and so on up to 200, which makes 19 entries. Each carries
    // its width as a number in the item data beside the text shown.
    for (int width = SmallestWidth; width <= LargestWidth; width += WidthStep)
        ui->cb_button_size->addItem(QString::number(width), width);
    QFont font = ui->pbSettings->font();
    font.setPixelSize(11);
    font.setBold(false);
    ui->pbSettings->setFont(font);
}

InspectorSearchEngine_general::~InspectorSearchEngine_general() = default;

int InspectorSearchEngine_general::minimumSheetHeight() const
{
    return 0;
}

QString InspectorSearchEngine_general::iconName() const
{
    return QStringLiteral("inspect_search_engine_general.png");
}

bool InspectorSearchEngine_general::acceptsMultipleSelection() const
{
    return true;
}

void InspectorSearchEngine_general::initMapProperties(WysiwygDataGeneric *data,
                                                      WysiwygModuleGeneric *module)
{
    // A null module fails this cast as well, and nothing is bound.
    if (!qobject_cast<TrelmModuleSearchEngine *>(module))
        return;
    if (auto *search = dynamic_cast<TrelmDataSearchEngine *>(data))
        propertiesManager()->bindComboBox(ui->cb_button_size, &search->button_width);
}

// Connected by name: setupUi() links this slot to the clicked signal of the object called
// pbSettings, so renaming only one of the two leaves the button without effect.
void InspectorSearchEngine_general::on_pbSettings_clicked()
{
    UISearchSettings dialog(view());
    dialog.exec();
}
