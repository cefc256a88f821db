#pragma once

#include <QDialog>
#include <QString>

class PreviewPagesWidget;
class QDialogButtonBox;
class QHBoxLayout;
class QVBoxLayout;
class ResourcesPagesTreeView;

// The widgets of the page picker.
struct GenericWebPagePickerControlClass
{
    QVBoxLayout *vboxLayout = nullptr;
    QHBoxLayout *hboxLayout = nullptr;
    ResourcesPagesTreeView *page_view = nullptr;
    PreviewPagesWidget *page_preview = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};

// A small modal dialog that picks one page or one template of the open
// site: a read-only tree beside the thumbnails of its selection. OK closes
// it only while a page, not a folder, is chosen.
class GenericWebPagePickerControl : public QDialog
{
    Q_OBJECT

public:
    // kind 2 lists the templates, any other the pages; path is the first
    // choice.
    GenericWebPagePickerControl(QWidget *parent, int kind, const QString &path);
    ~GenericWebPagePickerControl() override;

    // The file name of the chosen page; empty while a folder is chosen.
    QString selectedPage() const { return selectedPath; }

public slots:
    void accept() override;
    void onTreeViewDoubleClicked();

private:
    GenericWebPagePickerControlClass ui;
    QString selectedPath;
};
