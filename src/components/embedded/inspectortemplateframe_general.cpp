/*
 * Shows the site's templates in a tree and writes the chosen one into the link of the bound
 * template frame. initMapProperties() refreshes the tree and selects the frame's present template;
 * a change of the current item then reaches onPageViewChanged(), which stores the path and reports
 * it. Alongside this, updateCurrentPage() follows the tree's model and switches between the tree
 * and the notice.
 */
#include "components/embedded/inspectortemplateframe_general.h"

#include "editor/resources/resourcespagestreeview.h"
#include "editor/resources/virtualtreeviewitem.h"
#include "components/embedded/trelmdatatemplateframe.h"
#include "components/embedded/trelmmoduletemplateframe.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "ui_inspect_templateframe_general.h"

#include <QAbstractItemModel>

InspectorTemplateFrame_general::InspectorTemplateFrame_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
    , ui(std::make_unique<Ui_inspect_TemplateFrame_generalClass>())
{
    ui->setupUi(this);
    ui->page_view->setRootIsDecorated(false);
    ui->page_view->setTemplateMode(true);
    connect(ui->page_view, &VirtualTreeView::sig_current_changed, this,
            &InspectorTemplateFrame_general::onPageViewChanged);
    connect(ui->page_view, &QTreeWidget::itemSelectionChanged, this,
            &InspectorTemplateFrame_general::updateCurrentPage);
    QAbstractItemModel *model = ui->page_view->model();
    connect(model, &QAbstractItemModel::rowsInserted, this,
            &InspectorTemplateFrame_general::updateCurrentPage);
    connect(model, &QAbstractItemModel::rowsRemoved, this,
            &InspectorTemplateFrame_general::updateCurrentPage);
    connect(model, &QAbstractItemModel::layoutChanged, this,
            &InspectorTemplateFrame_general::updateCurrentPage);
    connect(model, &QAbstractItemModel::modelReset, this,
            &InspectorTemplateFrame_general::updateCurrentPage);
    // The signals above report later changes only, so the page for the present state is chosen
    // here.
    updateCurrentPage();
}

// The ui member is destroyed before the base class deletes the child widgets, so a slot called in
// between would reach through a form that no longer exists. Both senders, the model and the tree,
// have to be cut off here.
InspectorTemplateFrame_general::~InspectorTemplateFrame_general()
{
    // The tree empties its model while the children are deleted, after
    // the stack it would switch is gone.
    ui->page_view->model()->disconnect(this);
    ui->page_view->disconnect(this);
}

int InspectorTemplateFrame_general::minimumSheetHeight() const
{
    return 0;
}

QString InspectorTemplateFrame_general::iconName() const
{
    return QStringLiteral("inspect_template.png");
}

bool InspectorTemplateFrame_general::acceptsMultipleSelection() const
{
    return true;
}

void InspectorTemplateFrame_general::showEvent(QShowEvent *event)
{
    updateCurrentPage();
    WysiwygInspectorSheet::showEvent(event);
}

void InspectorTemplateFrame_general::updateCurrentPage()
{
    const bool empty = ui->page_view->model()->rowCount() == 0;
    ui->swPages->setCurrentWidget(empty ? ui->wInformations : ui->wTemplates);
}

void InspectorTemplateFrame_general::initMapProperties(WysiwygDataGeneric *data,
                                                       WysiwygModuleGeneric *module)
{
    // Cleared before the refresh, so that a change of current item while the tree is rebuilt finds
    // no frame and cannot overwrite the link of the one bound before.
    mData = nullptr;
    ui->page_view->refreshAllItems();
    ui->page_view->setReadOnly(true);
    if (!qobject_cast<TrelmModuleTemplateFrame *>(module))
        return;
    mData = dynamic_cast<TrelmDataTemplateFrame *>(data);
    if (mData)
        ui->page_view->selectPath(mData->link.trimmedUrl(), true);
}

void InspectorTemplateFrame_general::onPageViewChanged(VirtualTreeViewItem *item)
{
    if (!mData || !item)
        return;
    // Type and address are both set before the notification, so whoever reacts to it finds a
    // complete page link.
    mData->link.setTypeValue(HyperLink::PageLink);
    mData->link.setUrl(item->virtualPath());
    propertiesManager()->notifyPropertyChanged();
}
