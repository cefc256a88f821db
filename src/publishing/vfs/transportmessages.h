#pragma once

#include <QCoreApplication>
#include <QString>

// What a failed transfer tells the user, in the same words over every
// transport: what happened, what to do, and the server's own answer where
// it gave one.
class TransportMessages
{
    Q_DECLARE_TR_FUNCTIONS(TransportMessages)

public:
    static QString loginRefused(const QString &login, const QString &host);
    static QString cannotConnect(const QString &host, const QString &reason);
    // underWay says what was being done, as sending() does.
    static QString connectionLost(const QString &host, const QString &underWay);
    static QString sending(const QString &path);
    static QString refusedToStore(const QString &host, const QString &path, const QString &answer);
    static QString refusedFolder(const QString &host, const QString &folder,
                                 const QString &answer);
    // No room left on the server, or none left for the account.
    static QString spaceFull(const QString &host, const QString &path, const QString &answer);
    // The connection that carries the bytes was refused or broken.
    static QString refusedDataConnection(const QString &host, const QString &path,
                                         const QString &answer);
};
