#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QItemSelection;
class Ui_WebSiteChooserDlgClass;

// Lets the user pick one of the site models that come with the installation:
// a tree of categories and models on the left, thumbnails of the selected
// models' home pages on the right. The result is the chosen model's folder.
// The installation is only read: nothing of the catalogue or of the models is
// written.
class WebSiteChooserDlg : public QDialog
{
    Q_OBJECT

public:
    WebSiteChooserDlg(QWidget *parent, const QString &title);
    ~WebSiteChooserDlg() override;

    // The site-models folder followed by the chosen model's path, without a
    // separator at the end ("…/projects/empty"). Meaningful once exec()
    // returned Accepted.
    QString selectedSiteFolder() const;

public slots:
    // Closes the dialog only while a model, not a category, is current.
    void accept() override;

private slots:
    void onProjectTreeViewDoubleClicked();
    void onPreviewSelectionChanged(const QItemSelection &selected,
                                   const QItemSelection &deselected);

private:
    std::unique_ptr<Ui_WebSiteChooserDlgClass> ui;
    // Virtual path of the current model; empty while a category is current.
    QString mSelectedPath;
    QString mSiteModelsFolder;
};
