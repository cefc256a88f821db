/*
 * Builds the list and its button bar in code and names each object. The names matter beyond this
 * form: setupUi ends by connecting the widget's slots through them, so it has to run on the
 * finished tree. retranslateUi sets only the tool tips and can run again later, but not before
 * setupUi has created the buttons.
 */
#include "market/payments/typepaymentlistwidgetform.h"

#include "widgets/styled/stylizedbutton.h"
#include "widgets/styled/stylizedgroupbutton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QListWidget>
#include <QMetaObject>

namespace {

// The bar becomes the button's parent and so deletes it. The name must match the middle part of
// the slot it serves: "sbPaymentListUp" leads to on_sbPaymentListUp_clicked.
StylizedButton *createListButton(StylizedGroupButton *bar, const char *name, const QRect &geometry,
                                 const QString &icon)
{
    auto *button = new StylizedButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    QIcon buttonIcon;
    buttonIcon.addFile(icon, QSize(), QIcon::Normal, QIcon::Off);
    button->setIcon(buttonIcon);
    return button;
}

} // namespace

void Ui_TypePaymentListWidget::setupUi(QWidget *widget)
{
    // A name the owner has already set is kept.
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("TypePaymentListWidget"));
    widget->resize(400, 300);

    horizontalLayout = new QHBoxLayout(widget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    lwAcceptedPayment = new QListWidget(widget);
    lwAcceptedPayment->setObjectName(QStringLiteral("lwAcceptedPayment"));
    lwAcceptedPayment->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    lwAcceptedPayment->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Several rows can be selected at once, which is why the selection slot works out a lowest and
    // a highest row.
    lwAcceptedPayment->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lwAcceptedPayment->setSelectionBehavior(QAbstractItemView::SelectRows);
    horizontalLayout->addWidget(lwAcceptedPayment);

    // The orientation given here is replaced by Qt::Vertical in the TypePaymentListWidget
    // constructor, which also registers the buttons with the bar.
    sgbPaymentList = new StylizedGroupButton(widget, Qt::Horizontal);
    sgbPaymentList->setObjectName(QStringLiteral("sgbPaymentList"));
    sgbPaymentList->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    sgbPaymentList->setMinimumSize(QSize(25, 0));
    sbPaymentListEdit = createListButton(sgbPaymentList, "sbPaymentListEdit", QRect(0, 0, 27, 24),
                                         QStringLiteral(":/normal_mac_icones/edit.png"));
    sbPaymentListUp = createListButton(sgbPaymentList, "sbPaymentListUp", QRect(0, 30, 27, 24),
                                       QStringLiteral(":/normal_mac_icones/up.png"));
    sbPaymentListDown = createListButton(sgbPaymentList, "sbPaymentListDown", QRect(0, 60, 27, 24),
                                         QStringLiteral(":/normal_mac_icones/down.png"));
    horizontalLayout->addWidget(sgbPaymentList);

    retranslateUi(widget);
    // Must stay last: it finds only children that already exist and have their names.
    QMetaObject::connectSlotsByName(widget);
}

void Ui_TypePaymentListWidget::retranslateUi(QWidget *widget)
{
    // The widget is not needed, as the texts go to the stored buttons; the context string below
    // must stay the one the translations are filed under.
    Q_UNUSED(widget)
    sbPaymentListEdit->setToolTip(
        QCoreApplication::translate("TypePaymentListWidget", "Edit selected element"));
    sbPaymentListUp->setToolTip(
        QCoreApplication::translate("TypePaymentListWidget", "Move up selected element"));
    sbPaymentListDown->setToolTip(
        QCoreApplication::translate("TypePaymentListWidget", "Move down selected element"));
}
