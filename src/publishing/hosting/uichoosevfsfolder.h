#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class VFSConnectionInfo;

// Lets the user pick a folder of the web space by browsing it.
//
// This version doesn't browse yet: the dialog says so and can only be
// closed, which leaves the caller's folder as it was.
class UIChooseVFSFolder : public QDialog
{
    Q_OBJECT

public:
    UIChooseVFSFolder(QWidget *parent, int protocol, const VFSConnectionInfo &connection);
    ~UIChooseVFSFolder() override;

    // Names of folders to point out in the listings.
    void setSpecialFolders(const QStringList &names) { mSpecialFolders = names; }
    QString selectedFolder() const { return mSelectedFolder; }

private:
    QStringList mSpecialFolders;
    QString mSelectedFolder;
};
