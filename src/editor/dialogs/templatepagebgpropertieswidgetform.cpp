/*
 * Creates the panel's controls from top to bottom: a splitter holding the tree and the thumbnails,
 * a wrapped label, and a row with the height box. setupUi() expects a panel that has no layout
 * yet; it sets the texts through retranslateUi() and connects slots by name last, when the objects
 * have their names.
 */
#include "editor/dialogs/templatepagebgpropertieswidgetform.h"

#include "editor/resources/resourcespagestreeview.h"
#include "editor/panels/previewpageswidget.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QSpacerItem>
#include <QSplitter>
#include <QVBoxLayout>
#include <QWidget>

void Ui_TemplatePageBgPropertiesWidgetClass::setupUi(QWidget *panel)
{
    // A name the host has already given is kept.
    if (panel->objectName().isEmpty())
        panel->setObjectName(QStringLiteral("TemplatePageBgPropertiesWidgetClass"));
    panel->resize(500, 450);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // In a vertical layout shared with items of lower stretch, the panel gets the largest share of
    // the spare height.
    policy.setVerticalStretch(99);
    panel->setSizePolicy(policy);
    panel->setStyleSheet(QStringLiteral("*{font-size:11px;font-weight:normal}"));

    // Constructed on the panel, the layout installs itself there, and the widgets added to it stay
    // the panel's children.
    verticalLayout = new QVBoxLayout(panel);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(6);
    verticalLayout->setContentsMargins(0, 6, 0, 0);

    splitter = new QSplitter(panel);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    splitter->setOrientation(Qt::Horizontal);
    page_view = new ResourcesPagesTreeView(splitter, false);
    page_view->setObjectName(QStringLiteral("page_view"));
    splitter->addWidget(page_view);
    page_preview = new PreviewPagesWidget(splitter);
    page_preview->setObjectName(QStringLiteral("page_preview"));
    page_preview->setResizeMode(QListView::Adjust);
    splitter->addWidget(page_preview);
    verticalLayout->addWidget(splitter);

    label = new QLabel(panel);
    label->setObjectName(QStringLiteral("label"));
    label->setWordWrap(true);
    verticalLayout->addWidget(label);

    widget = new QWidget(panel);
    widget->setObjectName(QStringLiteral("widget"));
    horizontalLayout = new QHBoxLayout(widget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(6);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    cb_height = new QComboBox(widget);
    cb_height->setObjectName(QStringLiteral("cb_height"));
    cb_height->setStyleSheet(QStringLiteral("*{font-size:11px;font-weight:normal}"));
    horizontalLayout->addWidget(cb_height);
    // The expanding spacer takes the row's spare width, so the height box is not stretched across
    // the panel.
    horizontalLayout->addItem(new QSpacerItem(316, 8, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addWidget(widget);

    retranslateUi(panel);
    // The lookup matches slot names of the form on_name_signal against child object names, so it
    // finds only children named before this call.
    QMetaObject::connectSlotsByName(panel);
}

void Ui_TemplatePageBgPropertiesWidgetClass::retranslateUi(QWidget *panel)
{
    panel->setWindowTitle(QString());
    // Context and source text together are the key of the translation; changing either one loses
    // it.
    label->setText(QCoreApplication::translate(
        "TemplatePageBgPropertiesWidgetClass",
        "Force the height of the working space (moving elements area)", nullptr));
}
