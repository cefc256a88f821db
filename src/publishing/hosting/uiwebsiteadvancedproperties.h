#pragma once

#include <QDialog>
#include <QString>

// Switches a web space to publication into a local folder and chooses that
// folder.
//
// This version can't switch yet: the dialog says so and can only be closed,
// which keeps the kind of publication and the folder it was given.
class UIWebSiteAdvancedProperties : public QDialog
{
    Q_OBJECT

public:
    UIWebSiteAdvancedProperties(QWidget *parent, int publicationType, const QString &localPath);
    ~UIWebSiteAdvancedProperties() override;

    bool publishLocally() const { return mPublishLocally; }
    QString localPath() const { return mLocalPath; }

private:
    bool mPublishLocally = false;
    QString mLocalPath;
};
