/*
 * Builds the tax page in two columns: the tax mode as three radio buttons at the left, and the
 * list of countries with its edit button at the right. setupUi() creates the widgets, has
 * retranslateUi() fill in the texts, and finally connects the page's slots by object name.
 * retranslateUi() can be called again later to change the language, but only once the widgets
 * exist.
 */
#include "market/options/tabtaxesform.h"

#include "widgets/styled/stylizedbutton.h"
#include "widgets/styled/widgethelpers.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The source text and the "TabTaxes" context together are the key of a translation. Changing a
// text here without the translation files makes the page show the source text.
QString translated(const char *text)
{
    return QCoreApplication::translate("TabTaxes", text);
}

} // namespace

void Ui_TabTaxes::setupUi(QWidget *page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("TabTaxes"));
    page->resize(550, 380);
    // Set on the page, the style also reaches the widgets inside it.
    page->setStyleSheet(QStringLiteral("*{font-size:11px;font-weight:normal}"));
    gridLayout = named(new QGridLayout(page), "gridLayout");
    gridLayout->setSpacing(9);
    gridLayout->setContentsMargins(10, 10, 10, 10);

    widget_6 = named(new QWidget(page), "widget_6");
    widget_6->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    verticalLayout = named(new QVBoxLayout(widget_6), "verticalLayout");
    verticalLayout->setSpacing(2);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    label_4 = named(new QLabel(widget_6), "label_4");
    label_4->setAlignment(Qt::AlignBottom | Qt::AlignLeft);
    verticalLayout->addWidget(label_4);
    line = named(new QFrame(widget_6), "line");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    verticalLayout->addWidget(line);
    // The radio buttons have a container of their own, which also serves as the parent of the
    // page's button group.
    wTVAMode = named(new QWidget(widget_6), "wTVAMode");
    verticalLayout_3 = named(new QVBoxLayout(wTVAMode), "verticalLayout_3");
    verticalLayout_3->setSpacing(9);
    verticalLayout_3->setContentsMargins(10, 10, 10, 10);
    rbNoTVA = named(new QRadioButton(wTVAMode), "rbNoTVA");
    verticalLayout_3->addWidget(rbNoTVA);
    rbTVAInPrice = named(new QRadioButton(wTVAMode), "rbTVAInPrice");
    verticalLayout_3->addWidget(rbTVAInPrice);
    rbTVAInFinalPrice = named(new QRadioButton(wTVAMode), "rbTVAInFinalPrice");
    verticalLayout_3->addWidget(rbTVAInFinalPrice);
    verticalLayout->addWidget(wTVAMode);
    gridLayout->addWidget(widget_6, 0, 0);
    // A gap of fixed width between the two columns.
    gridLayout->addItem(new QSpacerItem(30, 8, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 1);

    widget_3 = named(new QWidget(page), "widget_3");
    widget_3->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    gridLayout_11 = named(new QGridLayout(widget_3), "gridLayout_11");
    gridLayout_11->setSpacing(9);
    gridLayout_11->setContentsMargins(0, 0, 0, 0);
    lTVACountries = named(new QLabel(widget_3), "lTVACountries");
    lTVACountries->setAlignment(Qt::AlignBottom | Qt::AlignLeft);
    lTVACountries->setWordWrap(true);
    gridLayout_11->addWidget(lTVACountries, 0, 0, 1, 2);
    lwTVACountries = named(new QListWidget(widget_3), "lwTVACountries");
    lwTVACountries->setAlternatingRowColors(true);
    // Several countries can be selected, so that one edit can give them all the same tax.
    lwTVACountries->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lwTVACountries->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Rows are ordered by their shown text, not by the order in which they are added.
    lwTVACountries->setSortingEnabled(true);
    // The list covers two rows; the button shares the first, and the spacer below it takes the
    // remaining height, which keeps the button at the top.
    gridLayout_11->addWidget(lwTVACountries, 1, 0, 2, 1);
    pbEditTVA = named(new StylizedButton(widget_3), "pbEditTVA");
    gridLayout_11->addWidget(pbEditTVA, 1, 1);
    gridLayout_11->addItem(new QSpacerItem(8, 222, QSizePolicy::Minimum, QSizePolicy::Expanding),
                           2, 1);
    // Spans both rows of the page, so the country list uses the full height while the spacer under
    // the modes keeps them at the top.
    gridLayout->addWidget(widget_3, 0, 2, 2, 1);
    gridLayout->addItem(new QSpacerItem(293, 255, QSizePolicy::Minimum, QSizePolicy::Expanding),
                        1, 0);

    retranslateUi(page);
    // Needs the object names set above; it connects slots such as on_pbEditTVA_clicked().
    QMetaObject::connectSlotsByName(page);
}

void Ui_TabTaxes::retranslateUi(QWidget *)
{
    label_4->setText(translated("Manage tax"));
    rbNoTVA->setText(translated("No taxe"));
    rbTVAInPrice->setText(translated("Included taxe"));
    rbTVAInFinalPrice->setText(translated("Extra taxe"));
    lTVACountries->setText(translated("Customize taxes per countries"));
    pbEditTVA->setToolTip(translated("Edit Taxe"));
}
