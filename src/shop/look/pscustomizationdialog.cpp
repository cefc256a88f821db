/*
 * Edits the open site's shop styles in tabs and hands them to the site only on accept. One table
 * translates a tab's position into its component type; loading, preselection and saving all go
 * through it, so they agree. Accepting runs through the pages, then the site's file, then the shop
 * components; cancelling runs none of these steps.
 */
#include "shop/look/pscustomizationdialog.h"

#include "model/site/webproject.h"
#include "shop/components/prestashopsynchronizer.h"
#include "shop/components/shopconnection.h"
#include "shop/look/pscustomizationpage.h"
#include "shop/look/pscustomizationpageproduct.h"
#include "shop/look/psstylesynchronizedcontainer.h"
#include "ui_pscustomizationdialog.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <iterator>

namespace {
// Tab order: product, cart, account, currency.
constexpr int ComponentOfTab[] = {3, 0, 1, 2};
} // namespace

PSCustomizationDialog::PSCustomizationDialog(int componentIndex, const QString &layoutName,
                                             QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::PSCustomizationDialog)
{
    ui->setupUi(this);
    setWindowTitle(tr("E-Market stylesheets editor"));

    WebProject *site = WebProject::currentIfOpen();
    for (int tab = 0; tab < ui->twPages->count(); ++tab) {
        if (PSCustomizationPage *tabPage = page(tab)) {
            tabPage->initialize(tabComponentTypes(tab), site);
            tabPage->applyCompactFont();
        }
    }
    // Searches the table backwards: component 3 opens tab 0 and component 0 opens tab 1. A type
    // without a tab leaves the first one open.
    int current = 0;
    for (int tab = 0; tab < ui->twPages->count(); ++tab) {
        if (tabComponentTypes(tab) == componentIndex) {
            current = tab;
            break;
        }
    }
    ui->twPages->setCurrentIndex(current);
    ui->wProduct->setCurrentLayout(layoutName);
}

PSCustomizationDialog::~PSCustomizationDialog()
{
    delete ui;
}

int PSCustomizationDialog::currentIndex() const
{
    return ui->twPages->currentIndex();
}

PSCustomizationPage *PSCustomizationDialog::currentPage() const
{
    return qobject_cast<PSCustomizationPage *>(ui->twPages->currentWidget());
}

// Null for a tab out of range or one holding another kind of widget, which is why the loops test
// the result.
PSCustomizationPage *PSCustomizationDialog::page(int tab) const
{
    return qobject_cast<PSCustomizationPage *>(ui->twPages->widget(tab));
}

int PSCustomizationDialog::tabComponentTypes(int tab)
{
    // A tab beyond the table yields 0, the same type as tab 1, so an added tab needs its own
    // entry.
    return tab >= 0 && tab < int(std::size(ComponentOfTab)) ? ComponentOfTab[tab] : 0;
}

void PSCustomizationDialog::accept()
{
    WebProject *site = WebProject::currentIfOpen();
    for (int tab = 0; tab < ui->twPages->count(); ++tab) {
        // The pages must reach the site before save() below, or their changes would be absent from
        // what it writes.
        if (PSCustomizationPage *tabPage = page(tab))
            tabPage->applyTo(tabComponentTypes(tab), site);
    }
    if (site) {
        // The next generation rewrites the style script, the next
        // publication sends it.
        site->touchGlobalResource(PSStyleSynchronizedContainer::fileName());
        // A failed save only warns; the components are still reloaded and the dialog still closes.
        if (!site->save()) {
            StylizedMessageBox::warning(
                this, QString(), tr("The shop styles could not be saved with the site."),
                QString(), QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        }
    }
    // The shop components show the new styles.
    if (PrestaShopSynchronizer *shop = ShopConnection::synchronizerOf(WebProject::current()))
        shop->reloadComponents();
    QDialog::accept();
}

void PSCustomizationDialog::on_dbbButtons_clicked(QAbstractButton *button)
{
    switch (ui->dbbButtons->standardButton(button)) {
    case QDialogButtonBox::Ok:
        accept();
        break;
    case QDialogButtonBox::Cancel:
        reject();
        break;
    default:
        break;
    }
}

void PSCustomizationDialog::on_twPages_currentChanged(int tab)
{
    // A page whose preview is still loading keeps its painting off; the
    // newly shown tab is painted all the same.
    QWidget *shown = ui->twPages->widget(tab);
    // QTabWidget reports -1 when no tab is left, and widget() then returns null.
    if (!shown)
        return;
    // update() does nothing while a widget's updates are off, so they are turned on around the
    // call and the former state is put back.
    const bool off = !shown->updatesEnabled();
    if (off)
        shown->setUpdatesEnabled(true);
    shown->update();
    if (off)
        shown->setUpdatesEnabled(false);
}
