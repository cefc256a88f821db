#pragma once

#include "publishing/vfsconnectioninfo.h"

#include <QObject>
#include <QString>

class CustomConnexionSettings;
class WebSpaceDescriptor;

// Carries out one preview or one publication of the open site.
class Publisher : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // How the transport of a web space connects, from its descriptor. The
    // path is never empty ("/" at least); the SSH host-key file is left to
    // the caller.
    static VFSConnectionInfo connectionInfoFromSite(const WebSpaceDescriptor &descriptor);
    // The same from publication settings being edited, with the host-key
    // file of the web space name. Settings that name a preset missing from
    // the catalogue give the empty record, path included.
    static VFSConnectionInfo connectionInfoFromSettings(const CustomConnexionSettings &settings,
                                                        const QString &name);
};
