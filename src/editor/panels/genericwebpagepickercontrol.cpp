/*
 * Builds a page-choosing dialog whose result lives in one string, selectedPath. The constructor
 * gives the tree a pointer to that string and links tree and thumbnails to each other, so that a
 * choice in the tree changes the string with no signal in between. Each way to confirm ends in
 * accept(), which reads the string and closes the dialog only when it is not empty.
 */
#include "editor/panels/genericwebpagepickercontrol.h"

#include "editor/resources/resourcespagestreeview.h"
#include "editor/panels/previewpageswidget.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

void GenericWebPagePickerControlClass::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("GenericWebPagePickerControlClass"));
    dialog->resize(549, 387);
    vboxLayout = new QVBoxLayout(dialog);
    vboxLayout->setSpacing(6);
    vboxLayout->setContentsMargins(9, 9, 9, 9);
    hboxLayout = new QHBoxLayout;
    hboxLayout->setSpacing(6);
    hboxLayout->setContentsMargins(0, 0, 0, 0);
    page_view = new ResourcesPagesTreeView(dialog, false);
    page_view->setObjectName(QStringLiteral("page_view"));
    hboxLayout->addWidget(page_view);
    page_preview = new PreviewPagesWidget(dialog);
    page_preview->setObjectName(QStringLiteral("page_preview"));
    hboxLayout->addWidget(page_preview);
    vboxLayout->addLayout(hboxLayout);
    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    vboxLayout->addWidget(buttonBox);
    retranslateUi(dialog);
    // QDialog::accept is virtual, so this connection reaches the override below and OK passes its
    // check for an empty path.
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QMetaObject::connectSlotsByName(dialog);
}

void GenericWebPagePickerControlClass::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(
        QCoreApplication::translate("GenericWebPagePickerControlClass", "Choose a master"));
}

GenericWebPagePickerControl::GenericWebPagePickerControl(QWidget *parent, int kind,
                                                         const QString &path)
    : QDialog(parent)
{
    ui.setupUi(this);
    selectedPath = path;
    ui.page_view->setTemplateMode(kind == 2);
    ui.page_view->setSynchronizedPreviewImages(ui.page_preview);
    ui.page_preview->setSynchronizedTreeView(ui.page_view);
    ui.page_preview->resetCounters();
    ui.page_view->setReadOnly(true);
    // The tree keeps this address, so selectedPath is filled first and must stay in place as long
    // as the tree may write to it.
    ui.page_view->setReferencePath(&selectedPath);
    ui.page_view->refreshAllItems();
    connect(ui.page_view, &VirtualTreeView::sig_keyDoubleClic, this,
            &GenericWebPagePickerControl::onTreeViewDoubleClicked);
    // The first choice can be selected only after refreshAllItems() has filled the tree.
    ui.page_view->selectPath(selectedPath, true);
    ui.page_preview->onSynchronizedTreeViewSelectionChanged(true);
}

// Members are destroyed before the QDialog base deletes its child widgets, so the tree outlives
// selectedPath and has to give up the pointer here.
GenericWebPagePickerControl::~GenericWebPagePickerControl()
{
    // The tree writes into selectedPath until it goes.
    ui.page_view->setReferencePath(nullptr);
}

void GenericWebPagePickerControl::accept()
{
    if (!selectedPath.isEmpty())
        QDialog::accept();
}

// Going through accept() keeps the dialog open when the double-clicked item leaves the path empty.
void GenericWebPagePickerControl::onTreeViewDoubleClicked()
{
    accept();
}
