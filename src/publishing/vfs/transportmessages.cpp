#include "publishing/vfs/transportmessages.h"

QString TransportMessages::loginRefused(const QString &login, const QString &host)
{
    return tr("Login refused for user %1 on host %2: check the login and the password in the "
              "publication settings.")
        .arg(login, host);
}

QString TransportMessages::cannotConnect(const QString &host, const QString &reason)
{
    return tr("Cannot connect to %1 (%2): check the host name and the port in the publication "
              "settings.")
        .arg(host, reason);
}

QString TransportMessages::connectionLost(const QString &host, const QString &underWay)
{
    return tr("The connection to %1 was lost while %2: publish again once the server answers.")
        .arg(host, underWay);
}

QString TransportMessages::sending(const QString &path)
{
    return tr("sending %1").arg(path);
}

QString TransportMessages::refusedToStore(const QString &host, const QString &path,
                                          const QString &answer)
{
    return tr("%1 refused to store %2 (\"%3\"): check that the remote folder in the publication "
              "settings is right and that your login may write in it.")
        .arg(host, path, answer);
}

QString TransportMessages::refusedFolder(const QString &host, const QString &folder,
                                         const QString &answer)
{
    return tr("%1 refused to create the folder %2 (\"%3\"): check the remote folder in the "
              "publication settings and that your login may write in it.")
        .arg(host, folder, answer);
}

QString TransportMessages::spaceFull(const QString &host, const QString &path,
                                     const QString &answer)
{
    return tr("The web space on %1 is full: it refused to store %2 (\"%3\"). Remove files you no "
              "longer need from it, or ask your provider for more room, then publish again.")
        .arg(host, path, answer);
}

QString TransportMessages::refusedDataConnection(const QString &host, const QString &path,
                                                 const QString &answer)
{
    return tr("%1 refused the data connection for %2 (\"%3\"): publish again, and if the refusal "
              "comes back, switch the passive mode in the publication settings or ask your "
              "provider.")
        .arg(host, path, answer);
}
