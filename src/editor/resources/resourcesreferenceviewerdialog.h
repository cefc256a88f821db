#pragma once

#include "model/site/resourcereferencehit.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <memory>

class ResourceReference;
class WebProject;

namespace Ui {
class ResourcesReferenceViewerDialog;
}

// Asked before a resource (image, file, page or template) is removed from
// the site: lists every place of the site that still uses it and lets the
// user confirm (Yes, Accepted) or give up. It changes nothing in the site.
class ResourcesReferenceViewerDialog : public QDialog
{
    Q_OBJECT

public:
    // One row per hit whose page loads; project is not owned.
    ResourcesReferenceViewerDialog(QWidget *parent, WebProject *project,
                                   const QList<ResourceReferenceHit> &hits);
    ~ResourcesReferenceViewerDialog() override;

    // The pages and templates that use resource, sorted; empty when none
    // does. A template is looked for as the template or footer of pages, in
    // page order, a page using it both ways named twice (footer first); any
    // other resource through the site's references. When something is found
    // and hits is given, it receives one record per use: the template's
    // appended, the others replacing what it held.
    static QStringList findReferences(WebProject *project, ResourceReference *resource,
                                      QList<ResourceReferenceHit> *hits = nullptr);

private:
    // The row's text and icon for hit on page title.
    void addRow(const QString &pageTitle, const ResourceReferenceHit &hit);

    std::unique_ptr<Ui::ResourcesReferenceViewerDialog> ui;
    WebProject *m_project = nullptr;
    QList<ResourceReferenceHit> m_hits;
};
