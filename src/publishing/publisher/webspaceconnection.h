#pragma once

#include "publishing/vfs/vfsconnectioninfo.h"

#include <QString>

class CustomConnexionSettings;
class WebSpaceDescriptor;

// How the transport of a web space connects: the connection record made
// from the web space's descriptor or from its publication settings, and
// the files recording what the user trusts of its servers.
class WebSpaceConnection
{
public:
    // How the transport of a web space connects, from its descriptor. The
    // path is never empty ("/" at least); the SSH host-key file is left to
    // the caller.
    static VFSConnectionInfo connectionInfoFromSite(const WebSpaceDescriptor &descriptor);
    // The same from publication settings being edited, with the host-key
    // file of the web space name. Settings that name a preset missing from
    // the catalogue give the empty record, path included.
    static VFSConnectionInfo connectionInfoFromSettings(const CustomConnexionSettings &settings,
                                                        const QString &name);
    // The file recording the SSH host keys met for a web space; empty
    // without a name.
    static QString knownHostsFile(const QString &webSpaceName);
    // The file recording the TLS certificates the user accepted for a web
    // space although this computer does not trust them; empty without a name.
    static QString acceptedCertificatesFile(const QString &webSpaceName);
};
