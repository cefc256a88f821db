#pragma once

#include "core/serialization/encryptedstring.h"
#include "core/serialization/xmlmapping.h"

#include <QString>

// How the publication server of a web space is reached. Stored under its
// owner's key; the owner and its users read and set the members directly.
class FtpSettings : public XmlMapping
{
public:
    FtpSettings();
    ~FtpSettings() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    // Transport variant: -1 FTP through Qt; 0, 2, 3, 4 the libcurl variants.
    int vfsProtocol = -1;
    QString host;
    int port = 21;
    bool passiveMode = true;
    QString login;
    EncryptedString password;
    QString path;
};
