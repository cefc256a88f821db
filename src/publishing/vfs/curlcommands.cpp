/*
 * Words the commands that libcurl sends for removing, making, renaming and setting the mode of
 * remote files, without sending anything itself. The lists are in sending order: a command without
 * a star that fails ends the request, and those after it are not sent. The FTP forms keep only the
 * last part of a path, so they need the library to be in the right folder already.
 */
#include "publishing/vfs/curlcommands.h"

#include "publishing/vfs/curlremotepath.h"

#include <QFileInfo>

QString CurlCommands::remove(const QString &target, bool isFolder, bool sftp)
{
    if (sftp)
        return (isFolder ? QStringLiteral("rmdir ") : QStringLiteral("rm "))
               + CurlRemotePath::sftpQuoted(target);
    // fileName() gives an empty text for a path ending in "/", so a folder must come without one.
    return (isFolder ? QStringLiteral("RMD ") : QStringLiteral("DELE "))
           + QFileInfo(target).fileName();
}

QString CurlCommands::setMode(const QString &target, int mode, bool sftp)
{
    // The servers expect octal digits: mode 0644, which is 420 in decimal, becomes "644".
    const QString digits = QString::number(mode, 8);
    return sftp ? QStringLiteral("chmod %1 ").arg(digits) + CurlRemotePath::sftpQuoted(target)
                : QStringLiteral("SITE CHMOD %1 ").arg(digits) + QFileInfo(target).fileName();
}

QStringList CurlCommands::makeFolder(const QString &folder, int mode, bool sftp)
{
    const QString make = sftp ? QStringLiteral("mkdir ") + CurlRemotePath::sftpQuoted(folder)
                              : QStringLiteral("MKD ") + QFileInfo(folder).fileName();
    // The making has no star, so a folder that can't be made fails the request.
    return {make, QLatin1Char('*') + setMode(folder, mode, sftp)};
}

QStringList CurlCommands::afterUpload(const QString &partFile, const QString &target, int mode,
                                      bool looksAtMode, bool setsMode, bool sftp)
{
    // looksAtMode and setsMode steer FTP alone; here one chmod is sent, and no rename.
    if (sftp)
        return {QLatin1Char('*') + setMode(partFile, mode, sftp)};
    const QString partName = QFileInfo(partFile).fileName();
    QStringList commands;
    // Asked before any SITE CHMOD, so that the answer still shows the mode the server chose.
    if (looksAtMode)
        commands << QStringLiteral("*STAT ") + partName;
    if (setsMode)
        commands << QLatin1Char('*') + setMode(partFile, mode, sftp);
    // RNTO must follow its RNFR directly. The pair comes last because the commands before it use
    // the part file's name, which is gone after the rename.
    commands << QStringLiteral("RNFR ") + partName
             << QStringLiteral("RNTO ") + QFileInfo(target).fileName();
    return commands;
}

QStringList CurlCommands::replacement(const QString &partFile, const QString &target,
                                      const QString &aside, bool fileInTheWay, bool sftp)
{
    if (!fileInTheWay) {
        if (sftp)
            return {QStringLiteral("rename %1 %2").arg(CurlRemotePath::sftpQuoted(partFile),
                                                        CurlRemotePath::sftpQuoted(target))};
        return {QStringLiteral("RNFR ") + QFileInfo(partFile).fileName(),
                QStringLiteral("RNTO ") + QFileInfo(target).fileName()};
    }
    if (sftp) {
        // Only the rename of the part file to target decides the outcome. If it fails, the last rm
        // is not sent, and the old file stays at aside for putBack() to fetch.
        return {QStringLiteral("*rm ") + CurlRemotePath::sftpQuoted(aside),
                QStringLiteral("*rename %1 %2").arg(CurlRemotePath::sftpQuoted(target),
                                                    CurlRemotePath::sftpQuoted(aside)),
                QStringLiteral("rename %1 %2").arg(CurlRemotePath::sftpQuoted(partFile),
                                                   CurlRemotePath::sftpQuoted(target)),
                QStringLiteral("*rm ") + CurlRemotePath::sftpQuoted(aside)};
    }
    const QString asideName = QFileInfo(aside).fileName();
    const QString targetName = QFileInfo(target).fileName();
    // The same steps as over SFTP, in six commands instead of four since each FTP rename takes
    // two. Both halves of the first rename are starred: without a target to move, both may fail
    // and the part file still takes its place.
    return {QStringLiteral("*DELE ") + asideName,
            QStringLiteral("*RNFR ") + targetName,
            QStringLiteral("*RNTO ") + asideName,
            QStringLiteral("RNFR ") + QFileInfo(partFile).fileName(),
            QStringLiteral("RNTO ") + targetName,
            QStringLiteral("*DELE ") + asideName};
}

QStringList CurlCommands::putBack(const QString &aside, const QString &target, bool sftp)
{
    // Unstarred, so an old file that can't be moved back fails the request.
    if (sftp)
        return {QStringLiteral("rename %1 %2").arg(CurlRemotePath::sftpQuoted(aside),
                                                    CurlRemotePath::sftpQuoted(target))};
    return {QStringLiteral("RNFR ") + QFileInfo(aside).fileName(),
            QStringLiteral("RNTO ") + QFileInfo(target).fileName()};
}
