#pragma once

#include <QMetaType>
#include <QString>

// What a transport knows of the account behind a web space. Transports write
// the fields directly; everyone else reads them through the getters.
class VFSInformations
{
public:
    VFSInformations();

    QString userName() const { return UserName; }
    bool isValid() const { return Valid; }
    int daysLeft() const { return DaysLeft; }
    bool haveEmail() const { return HaveEmail; }
    bool haveDisk() const { return HaveDisk; }
    qint64 diskSpace() const { return DiskSpace; }
    qint64 usedDiskSpace() const { return UsedDiskSpace; }
    bool haveWebHosting() const { return HaveWebHosting; }
    bool haveDiskSync() const { return HaveDiskSync; }
    QString buyMoreSpaceLink() const { return BuyMoreSpaceLink; }

    QString UserName;
    bool Valid = false;
    int DaysLeft = -1; // -1: not reported
    bool HaveEmail = false;
    bool HaveDisk = false;
    qint64 DiskSpace = -1; // bytes; -1: not reported
    qint64 UsedDiskSpace = -1; // bytes; -1: not reported
    bool HaveWebHosting = false;
    bool HaveDiskSync = false;
    QString BuyMoreSpaceLink;
};

Q_DECLARE_METATYPE(VFSInformations)
