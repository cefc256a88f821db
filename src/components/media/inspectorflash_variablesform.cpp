/*
 * Lays out the Flash variables page from top to bottom: the editor, a fixed gap, then the
 * full-screen check box. setupUi must run before retranslateUi, which writes through the pointers
 * it fills.
 */
#include "components/media/inspectorflash_variablesform.h"

#include "components/media/uiflashvariableseditor.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// One string for the default object name and the translation context, so changing it also changes
// where translations are looked up.
const char FlashVariablesForm[] = "InspectorFlash_variables";

} // namespace

void Ui_InspectorFlash_variables::setupUi(QWidget *page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QString::fromLatin1(FlashVariablesForm));
    page->resize(200, 333);
    page->setStyleSheet(QStringLiteral("*{font-size:11px;}"));

    verticalLayout_2 = new QVBoxLayout(page);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    fveVarsEditor = new UIFlashVariablesEditor(page, false);
    fveVarsEditor->setObjectName(QStringLiteral("fveVarsEditor"));
    // With no margins or spacing, the first page height of 333 leaves 333 - 300 - 16 = 17 pixels
    // for the check box when the editor is at its minimum.
    fveVarsEditor->setMinimumSize(0, 300);
    verticalLayout_2->addWidget(fveVarsEditor);

    verticalSpacer = new QSpacerItem(8, 16, QSizePolicy::Minimum, QSizePolicy::Fixed);
    verticalLayout_2->addItem(verticalSpacer);

    widget = new QWidget(page);
    widget->setObjectName(QStringLiteral("widget"));
    // Maximum keeps this row from growing past its size hint, so spare height goes to the editor
    // above.
    widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    verticalLayout = new QVBoxLayout(widget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    cb_fullscreen = new QCheckBox(widget);
    cb_fullscreen->setObjectName(QStringLiteral("cb_fullscreen"));
    verticalLayout->addWidget(cb_fullscreen);
    verticalLayout_2->addWidget(widget);

    retranslateUi(page);
    QMetaObject::connectSlotsByName(page);
}

void Ui_InspectorFlash_variables::retranslateUi(QWidget *page)
{
    page->setWindowTitle(
        QCoreApplication::translate(FlashVariablesForm, "inspect_flash_generalClass"));
    cb_fullscreen->setText(
        QCoreApplication::translate(FlashVariablesForm, "Permit fullscreen mode"));
}
