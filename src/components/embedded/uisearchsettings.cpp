/*
 * Loads the open site's indexation switches into the form and writes them back when the dialog is
 * accepted. The constructor only reads; accept is the one place that changes the site. It looks
 * the open site up again instead of keeping a pointer from the constructor, then stores the
 * settings, marks the search index as changed and saves, in that order.
 */
#include "components/embedded/uisearchsettings.h"

#include "model/search/searchindexationsettings.h"
#include "model/search/searchindexresource.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/webproject.h"
#include "ui_uisearchsettings.h"

UISearchSettings::UISearchSettings(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::UISearchSettings>())
{
    ui->setupUi(this);
    // Must follow setupUi, which gives the dialog the size that is fixed here.
    setFixedSize(size());

    // Without a site the form keeps its own initial states.
    if (WebProject *project = WebProject::currentIfOpen()) {
        const SearchIndexationSettings &settings =
            project->generalSettings()->search_indexation_settings;
        ui->gbImagesIndexation->setChecked(settings.enable_image_indexation);
        ui->cbImagesFileNameIndexation->setChecked(settings.enable_image_filename_indexation);
        ui->cb_index_meta_titles->setChecked(settings.index_meta_page_title);
        ui->cb_index_meta_keywords->setChecked(settings.index_meta_page_keywords);
        ui->cb_index_meta_description->setChecked(settings.index_meta_page_description);
    }
}

UISearchSettings::~UISearchSettings() = default;

void UISearchSettings::accept()
{
    if (WebProject *project = WebProject::currentIfOpen()) {
        // Works on a copy of all the general settings, so those this form doesn't show are handed
        // back unchanged, and the site sees the five switches change together in
        // setGeneralSettings.
        SiteGlobalSettings settings = *project->generalSettings();
        SearchIndexationSettings &indexation = settings.search_indexation_settings;
        indexation.enable_image_indexation = ui->gbImagesIndexation->isChecked();
        indexation.enable_image_filename_indexation = ui->cbImagesFileNameIndexation->isChecked();
        indexation.index_meta_page_title = ui->cb_index_meta_titles->isChecked();
        indexation.index_meta_page_keywords = ui->cb_index_meta_keywords->isChecked();
        indexation.index_meta_page_description = ui->cb_index_meta_description->isChecked();
        project->setGeneralSettings(settings);
        // The next generation writes the index again, and the next
        // publication sends it.
        if (SearchIndexResource *searchIndex = project->searchIndex())
            searchIndex->touch();
        // Comes last, after both the new settings and the touched index are in place.
        project->save();
    }
    // Runs with or without an open site, so the dialog closes in either case.
    QDialog::accept();
}
