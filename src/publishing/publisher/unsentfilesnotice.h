#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What the end of a publication tells of what its lost connections kept it
// from doing: the files it could not send, the first tried again on new
// connections in vain, and what it left for the next publication because
// it may need them; or what its end left undone once every file was sent.
class UnsentFilesNotice
{
    Q_DECLARE_TR_FUNCTIONS(UnsentFilesNotice)

public:
    // lost is the transport's account of the first loss, unsent the files
    // not sent (as published), the first of them sent again on so many new
    // connections (by the own FTP client where ownClient, which makes more
    // by itself), left how many files the run left for the next
    // publication (the pages among them, which could name them).
    static QString notice(const QString &lost, const QStringList &unsent, int newConnections,
                          bool ownClient, int left);
    // The connection was lost at the run's end, as the transport tells
    // (lost), once every file was sent.
    static QString atTheEnd(const QString &lost);
};
