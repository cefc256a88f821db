/*
 * Builds a narrow page by hand from a word-wrapped description, a fixed gap, the cache refresh box
 * and an expanding spacer that pushes the rest to the top. The constructor does the work: derived
 * pages supply the form name, start height and text, and initMapProperties leaves the component's
 * data untouched.
 */
#include "shop/components/prestashopblockinspector.h"

#include "shop/components/pscachecleanerwidget.h"

#include <QCoreApplication>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

PrestaShopBlockInspector::PrestaShopBlockInspector(QWidget *parent, const char *formName,
                                                   int formHeight, const char *description)
    : WysiwygInspectorSheet(parent)
{
    // A name that is already set wins over the form's.
    if (objectName().isEmpty())
        setObjectName(QString::fromUtf8(formName));
    resize(250, formHeight);
    setMinimumSize(220, 0);
    // Only the width is capped; the height may grow without limit.
    setMaximumSize(250, QWIDGETSIZE_MAX);
    setStyleSheet(QStringLiteral("*{font-size:11px;}"));

    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setWordWrap(true);
    verticalLayout->addWidget(label);
    topSpacer = new QSpacerItem(8, 16, QSizePolicy::Minimum, QSizePolicy::Fixed);
    verticalLayout->addItem(topSpacer);
    groupBox = new PSCacheCleanerWidget(this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    verticalLayout->addWidget(groupBox);
    bottomSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout->addItem(bottomSpacer);

    setWindowTitle(QCoreApplication::translate(formName, formName));
    label->setText(QCoreApplication::translate(formName, description));
    // Matches slots to children by object name, so it has to follow the setObjectName calls above.
    QMetaObject::connectSlotsByName(this);
}

void PrestaShopBlockInspector::initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module)
{
    Q_UNUSED(data)
    Q_UNUSED(module)
}
