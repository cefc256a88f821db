#pragma once

#include "core/serialization/encryptedstring.h"
#include "core/serialization/xmlmapping.h"
#include "model/publication/transferprotocol.h"

#include <QString>

// How the publication server of a web space is reached. Stored under its
// owner's key; the owner and its users read and set the members directly.
class FtpSettings : public XmlMapping
{
public:
    FtpSettings();
    ~FtpSettings() override;

    // A record stored before folders had one meaning over every transport
    // is read in the current form (see path).
    void xmlSerialize(XmlMappingContext *ctx) override;
    // The path of a record of that older form, for the protocol it names,
    // in the current form.
    static QString pathInCurrentForm(TransferProtocol protocol, const QString &oldPath);

    // Stored as its number: a number this version does not know is kept.
    TransferProtocol vfsProtocol = TransferProtocol::Ftp;
    QString host;
    int port = 21;
    bool passiveMode = true;
    QString login;
    EncryptedString password;
    // The remote folder: a relative one lies below the folder the login
    // starts in, an absolute one is read from the server's root; empty for
    // the login's folder.
    QString path;
    // SFTP: a private key file to log in with, tried before the SSH agent
    // and the user's own keys; empty for none. Stored only when set.
    QString sshKeyFile;
};
