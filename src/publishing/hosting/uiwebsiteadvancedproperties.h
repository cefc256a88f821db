#pragma once

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

// Switches a web space to publication into a local folder and chooses that
// folder. The folder must exist, be writable and lie outside the program's
// own folders.
class UIWebSiteAdvancedProperties : public QDialog
{
    Q_OBJECT

public:
    UIWebSiteAdvancedProperties(QWidget *parent, int publicationType, const QString &localPath);
    ~UIWebSiteAdvancedProperties() override;

    bool publishLocally() const;
    // The folder as typed, with a final "/" once accepted.
    QString localPath() const;

public slots:
    void accept() override;

private slots:
    void on_tbBrowse_clicked();

private:
    void setupUi();
    void retranslateUi();
    void warn(const QString &title, const QString &text);
    // Whether the folder may take the site; warns when not.
    bool checkFolder(const QString &path);

    QLabel *lLogo = nullptr;
    QLabel *lInformations = nullptr;
    QLabel *lSmallInformations = nullptr;
    QGroupBox *gbPublishLocally = nullptr;
    QLabel *lLocalPath = nullptr;
    QLineEdit *leLocalPath = nullptr;
    QToolButton *tbBrowse = nullptr;
    QDialogButtonBox *dbbButtons = nullptr;
};
