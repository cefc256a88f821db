/*
 * Ties a template tree, its thumbnails and an editable height list to one PageProperties record.
 * The tree works on the address of the record's template name, while each change of the height box
 * ends in onWorkspaceHeightChange(), which parses, bounds and stores the text. The constructor
 * must read the stored height before it fills the list, because filling overwrites it.
 */
#include "editor/dialogs/templatepagebgpropertieswidget.h"

#include "editor/resources/resourcespagestreeview.h"
#include "model/values/pageproperties.h"
#include "editor/panels/previewpageswidget.h"
#include "widgets/styled/refusedinputnotice.h"

#include <QApplication>
#include <QComboBox>
#include <QIntValidator>

namespace {

constexpr int MinimumHeight = 300;
constexpr int HeightStep = 100;
constexpr int HeightTop = 30000;

} // namespace

TemplatePageBgPropertiesWidget::TemplatePageBgPropertiesWidget(QWidget *parent,
                                                               PageProperties *properties)
    : QWidget(parent)
    , mProperties(properties)
{
    ui.setupUi(this);
    const QPalette palette = QApplication::palette();
    ui.page_view->setTemplateMode(true);
    ui.page_view->setPalette(palette);
    ui.page_view->setSynchronizedPreviewImages(ui.page_preview);
    ui.page_preview->setSynchronizedTreeView(ui.page_view);
    ui.page_preview->setPalette(palette);
    ui.page_preview->resetCounters();
    ui.page_view->setReadOnly(true);
    ui.page_view->setReferencePath(&mProperties->template_name);
    ui.page_view->refreshAllItems();
    ui.page_view->selectPath(mProperties->template_name, true);
    ui.page_preview->onSynchronizedTreeViewSelectionChanged(true);

    // Filling the list already stores through these connections.
    connect(ui.cb_height, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            QOverload<int>::of(&TemplatePageBgPropertiesWidget::onWorkspaceHeightChange));
    connect(ui.cb_height, &QComboBox::editTextChanged, this,
            &TemplatePageBgPropertiesWidget::onEditHeightChanged);

    // Kept in a local: the first entry added becomes current and its height is stored. With 450 in
    // the record, adding 300 stores 300 until setEditText() below brings 450 back.
    const int value = mProperties->template_page_height;
    // A stored height above 30000 raises the limit to itself, so that opening the panel does not
    // lower it.
    const int top = qMax(HeightTop, value);
    // The line edit that the validator and the notice work on exists only once the box is
    // editable.
    ui.cb_height->setEditable(true);
    ui.cb_height->setValidator(new QIntValidator(MinimumHeight, top, ui.cb_height));
    RefusedInputNotice::watch(ui.cb_height->lineEdit(),
                              tr("A height in pixels, from %1 to %2.").arg(MinimumHeight).arg(top));
    ui.cb_height->setCompleter(nullptr);
    const auto add = [this](int entry) { ui.cb_height->addItem(QString::number(entry), entry); };
    if (value < MinimumHeight)
        add(value);
    bool topListed = false;
    // A height between two steps is put in its place: 450 gives 300, 400, 450, 500. The loop stops
    // short of top, which is added afterwards unless the stored height was top and is already
    // listed, as with 30050.
    for (int step = MinimumHeight; step < top; step += HeightStep) {
        add(step);
        if (step < value && value < step + HeightStep) {
            add(value);
            topListed = value == top;
        }
    }
    if (!topListed)
        add(top);
    ui.cb_height->setEditText(QString::number(value));
}

TemplatePageBgPropertiesWidget::~TemplatePageBgPropertiesWidget()
{
    // The tree writes into the record until it goes.
    ui.page_view->setReferencePath(nullptr);
}

void TemplatePageBgPropertiesWidget::onWorkspaceHeightChange()
{
    bool ok = false;
    // The text counts, not the index, so typed heights work like listed ones. While "450" is
    // typed, "4" and "45" are stored as 300, the lower bound.
    int value = ui.cb_height->currentText().toInt(&ok, 10);
    if (!ok)
        value = 0;
    if (const auto *validator = qobject_cast<const QIntValidator *>(ui.cb_height->validator()))
        value = qBound(validator->bottom(), value, validator->top());
    else
        value = qMax(MinimumHeight, value);
    mProperties->template_page_height = value;
}

void TemplatePageBgPropertiesWidget::onWorkspaceHeightChange(int)
{
    onWorkspaceHeightChange();
}

void TemplatePageBgPropertiesWidget::onEditHeightChanged(const QString &)
{
    onWorkspaceHeightChange();
}
