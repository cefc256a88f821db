/*
 * Shows a short explanation with a button and passes a click on to the application's main window.
 * The constructor builds the whole page and connects the button through its object name, while the
 * binding step does nothing. On a click the main window is found through the page view and
 * receives this page's top-level window as argument.
 */
#include "editor/inspector/inspectordialogcustomization.h"

#include "editor/framework/applicationwindow.h"
#include "editor/view/wysiwygview.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

InspectorDialogCustomization::InspectorDialogCustomization(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    // A name given to the page earlier is kept.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("inspect_dialog_customizationClass"));
    resize(250, 333);
    setMaximumWidth(250);
    setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    verticalLayout_2 = new QVBoxLayout(this);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    groupBox = new QGroupBox(this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setFlat(true);
    gridLayout = new QGridLayout(groupBox);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(10);
    gridLayout->setContentsMargins(10, 10, 10, 0);
    label = new QLabel(groupBox);
    label->setObjectName(QStringLiteral("label"));
    label->setWordWrap(true);
    // The text spans both columns and wraps, so a longer translation adds height instead of
    // widening the page.
    gridLayout->addWidget(label, 0, 0, 1, 2);
    bt_dialog_customization = new QPushButton(groupBox);
    bt_dialog_customization->setObjectName(QStringLiteral("bt_dialog_customization"));
    gridLayout->addWidget(bt_dialog_customization, 1, 0);
    verticalLayout_2->addWidget(groupBox);
    // The spacer takes the remaining height and holds the group at the top.
    verticalLayout_2->addItem(
        new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Translations are found by this context and the exact source text; a literal that has no
    // match is shown as it stands.
    const char *context = "inspect_dialog_customizationClass";
    groupBox->setTitle(QCoreApplication::translate(context, "Interface window"));
    label->setText(QCoreApplication::translate(
        context, "Click on this button to modify the colors of your websote interface's "
                 "windows. (Search results, etc...)"));
    bt_dialog_customization->setText(QCoreApplication::translate(context, "Dialog customization"));
    // Connects the button's clicked() signal to on_bt_dialog_customization_clicked() by the
    // button's object name. The button must already be a named descendant of the page here, and a
    // new name needs a new slot name.
    QMetaObject::connectSlotsByName(this);
}

InspectorDialogCustomization::~InspectorDialogCustomization() = default;

int InspectorDialogCustomization::minimumSheetHeight() const
{
    return 0;
}

QString InspectorDialogCustomization::iconName() const
{
    return QStringLiteral("inspect_theme.png");
}

bool InspectorDialogCustomization::acceptsMultipleSelection() const
{
    return false;
}

void InspectorDialogCustomization::initMapProperties(WysiwygDataGeneric *, WysiwygModuleGeneric *)
{
}

void InspectorDialogCustomization::on_bt_dialog_customization_clicked()
{
    // The main window is the window of the page view, when there is one.
    WysiwygView *pageView = view();
    // Without a view, or with a view that has no main window, the click has no effect. window() is
    // the top-level window that holds this page, not the main window just found.
    if (ApplicationWindow *mainWindow = pageView ? ApplicationWindow::of(pageView) : nullptr)
        mainWindow->editDialogColours(window());
}
