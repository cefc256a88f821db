/*
 * Shows the multidomain switch of the current site and writes it back on OK. The site is picked up
 * once, in the constructor, and the same one is used by accept even if another becomes current
 * meanwhile.
 */
#include "app/dialogs/extendedpropertiesdialog.h"

#include "model/resources/sitemapresource.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/webproject.h"
#include "ui_extendedpropertiesdialog.h"

ExtendedPropertiesDialog::ExtendedPropertiesDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::ExtendedPropertiesDialog>())
    , project(WebProject::current())
{
    ui->setupUi(this);
    if (project)
        ui->cb_enable_multidomain_feature->setChecked(project->generalSettings()->multidomain_features);
}

ExtendedPropertiesDialog::~ExtendedPropertiesDialog() = default;

void ExtendedPropertiesDialog::accept()
{
    // The guarded pointer turns null if the site is destroyed while the dialog is open; OK then
    // just closes the dialog.
    if (project) {
        project->generalSettings()->multidomain_features =
            ui->cb_enable_multidomain_feature->isChecked();
        // The site maps name the site differently with the switch on.
        if (SiteMapResource *siteMap = project->siteMap())
            siteMap->touch();
        // Saved last, after the switch and the site map have been changed.
        project->save();
    }
    QDialog::accept();
}
