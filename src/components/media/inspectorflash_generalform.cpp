/*
 * Builds the widget tree of the Flash title and movie page and gives it its texts. setupUi creates
 * the widgets and layouts, then calls retranslateUi, which can run again later to renew the texts
 * because it only sets strings on widgets that already exist.
 */
#include "components/media/inspectorflash_generalform.h"

#include "editor/links/trelmlinkwidget.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Serves both as the fallback object name and as the translation context; a translation is found
// only under this exact context.
const char FlashGeneralForm[] = "inspect_flash_generalClass";

} // namespace

void Ui_inspect_flash_generalClass::setupUi(QWidget *page)
{
    // A name the caller has already given the page is kept.
    if (page->objectName().isEmpty())
        page->setObjectName(QString::fromLatin1(FlashGeneralForm));
    page->resize(200, 360);
    page->setStyleSheet(QStringLiteral("*{font-size:11px;}"));

    verticalLayout_2 = new QVBoxLayout(page);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    widget = new QWidget(page);
    widget->setObjectName(QStringLiteral("widget"));
    verticalLayout = new QVBoxLayout(widget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    label_2 = new QLabel(widget);
    label_2->setObjectName(QStringLiteral("label_2"));
    // The leading dot limits the rule to QLabel itself, leaving its subclasses alone.
    label_2->setStyleSheet(QStringLiteral(".QLabel {font-weight: bold;}"));
    verticalLayout->addWidget(label_2);
    component_description = new QLineEdit(widget);
    component_description->setObjectName(QStringLiteral("component_description"));
    verticalLayout->addWidget(component_description);
    verticalLayout_2->addWidget(widget);

    verticalSpacer = new QSpacerItem(8, 16, QSizePolicy::Minimum, QSizePolicy::Fixed);
    verticalLayout_2->addItem(verticalSpacer);

    link_widget = new TrelmLinkWidget(page, 0x6F);
    link_widget->setObjectName(QStringLiteral("link_widget"));
    link_widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    verticalLayout_2->addWidget(link_widget);

    retranslateUi(page);
    // Matches slots of the page to its children by object name, so it must come after the names
    // are set.
    QMetaObject::connectSlotsByName(page);
}

void Ui_inspect_flash_generalClass::retranslateUi(QWidget *page)
{
    page->setWindowTitle(
        QCoreApplication::translate(FlashGeneralForm, "inspect_flash_generalClass"));
    label_2->setText(QCoreApplication::translate(FlashGeneralForm, "Title"));
}
