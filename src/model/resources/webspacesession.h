#pragma once

#include "model/resources/webspacedescriptor.h"

#include <QString>

// The web space loaded last, and the running application's version text.
class WebSpaceSession
{
public:
    static WebSpaceSession &instance();

    WebSpaceSession(const WebSpaceSession &) = delete;
    WebSpaceSession &operator=(const WebSpaceSession &) = delete;

    // Refreshes the version text, then loads the descriptor of the web space
    // name from its stored settings. False, descriptor unchanged, when the
    // web space has no settings or its descriptor can't be loaded.
    bool loadWebSpaceIntoSession(const QString &name);

    WebSpaceDescriptor &descriptor() { return m_descriptor; }
    // Major, minor and build number joined by ".".
    QString versionText() const { return m_versionText; }

private:
    WebSpaceSession() = default;

    WebSpaceDescriptor m_descriptor;
    QString m_versionText;
};
