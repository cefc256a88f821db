/*
 * Splits a record's remote path into folder and name, and turns the record into one client
 * command. The commands carry the bare name, so the client must already stand in directory() when
 * execute() runs. A true result means only that nothing failed locally; the server's answer comes
 * later.
 */
#include "publishing/vfs/ftpcommanderitem.h"

#include "publishing/vfs/ftpclient.h"
#include "publishing/vfs/partfilenames.h"

#include <QFile>

namespace {

int lastSlashOfFolder(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // A slash at index 0 does not count: "/a/b.html" gives "/a" and "b.html", but "/b.html" gives
    // an empty folder and keeps its slash in the name.
    return slash >= 1 ? slash : -1;
}

} // namespace

FtpCommanderItem::FtpCommanderItem() = default;

FtpCommanderItem::FtpCommanderItem(int itemKind, const QString &path)
    : kind(itemKind)
    , remotePath(path)
{
    // Read before the chop below, since the trailing slash alone picks the mode: SetMode on
    // "/a/b/" gets 0755 and the path "/a/b".
    const bool folder = remotePath.endsWith(QLatin1Char('/'));
    if (kind == SetMode)
        mode = folder ? 0755 : 0644;
    if (kind == Put)
        uploadMark = PartFileNames::uploadMark();
    if ((kind == RemoveDirectory || kind == SetMode) && folder)
        remotePath.chop(1);
}

FtpCommanderItem::UploadDevice::UploadDevice() = default;

// Copies no file: the open device stays with the source record, and the copy starts without one.
FtpCommanderItem::UploadDevice::UploadDevice(const UploadDevice &)
{
}

FtpCommanderItem::UploadDevice &FtpCommanderItem::UploadDevice::operator=(const UploadDevice &other)
{
    if (this != &other)
        m_file.reset();
    return *this;
}

FtpCommanderItem::UploadDevice::~UploadDevice() = default;

void FtpCommanderItem::UploadDevice::reset(std::unique_ptr<QIODevice> file)
{
    m_file = std::move(file);
}

QString FtpCommanderItem::directory() const
{
    const int slash = lastSlashOfFolder(remotePath);
    return slash < 0 ? QString() : remotePath.left(slash);
}

QString FtpCommanderItem::fileName() const
{
    const int slash = lastSlashOfFolder(remotePath);
    return slash < 0 ? remotePath : remotePath.mid(slash + 1);
}

QString FtpCommanderItem::siteChmod(int mode, const QString &name)
{
    // Base 8 turns 0644 (decimal 420) into "644". The name is appended after arg(), so a "%1" in
    // it stays as it is.
    return QStringLiteral("SITE CHMOD %1 ").arg(mode, 3, 8, QLatin1Char('0')) + name;
}

QString FtpCommanderItem::partFileName() const
{
    return PartFileNames::part(fileName(), uploadMark);
}

QString FtpCommanderItem::asideFileName() const
{
    return PartFileNames::aside(fileName());
}

QStringList FtpCommanderItem::formerNames() const
{
    return PartFileNames::formerNames(fileName());
}

bool FtpCommanderItem::execute(FtpClient *client)
{
    state = Issued;
    switch (kind) {
    case Put:
        // The bytes go to a part file, which replaces the target once
        // complete: an interrupted upload never leaves half a page.
        if (!localFile.isEmpty()) {
            releaseDevice();
            auto file = std::make_unique<QFile>(localFile);
            // A trial open: an unreadable file fails here, before any command is issued.
            if (!file->open(QIODevice::ReadOnly)) {
                errorText = QStringLiteral("Can't open: ") + localFile;
                return false;
            }
            bytesTotal = file->size();
            file->close();
            device.reset(std::move(file));
            // The client gets a bare pointer, so the record must keep the device until the
            // transfer ends.
            client->put(device.get(), partFileName());
        } else {
            bytesTotal = data.size();
            client->put(data, partFileName());
        }
        return true;
    case Remove:
        client->remove(fileName());
        return true;
    case RemoveDirectory:
        client->rmdir(fileName());
        return true;
    case List:
    case Exists:
        client->list();
        return true;
    case Get:
        client->get(fileName());
        return true;
    case Quota:
        client->rawCommand(QStringLiteral("SITE QUOTA"));
        return true;

    default:
        return true;
    }
}

void FtpCommanderItem::releaseDevice()
{
    device.reset();
}
