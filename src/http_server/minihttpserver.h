#pragma once

#include "http_server/servedfolder.h"

#include <QObject>
#include <QString>

#include <memory>

struct mg_context;

// The local preview server: serves a generated site over HTTP on the
// loopback address, so that the browser sees the preview as a web site.
// Serving a page of a site's "$preview" folder serves that folder; any
// other page is served from its own folder. The server takes the first
// free port from 8080 on and announces the page's address with
// serverStarted().
//
// Lives in the GUI thread; the embedded server answers on threads of its
// own, which deliver only regular files whose real path lies inside the
// served folder (see ServedFolder).
class MiniHttpServer : public QObject
{
    Q_OBJECT

public:
    explicit MiniHttpServer(QObject *parent = nullptr);
    ~MiniHttpServer() override;

    // Serves the page file or folder path and announces its address; a
    // server already serving the right folder keeps running. False when
    // there is nothing to serve or no port could be had.
    bool serve(const QString &path);
    // The same, of a page file or folder path inside folder, served from
    // that folder itself whatever its name or the names above it: a site
    // published into a local folder is shown from the folder the run wrote.
    bool serveFrom(const QString &folder, const QString &path);
    // One start attempt on port with the current folder.
    bool start(int port);
    // Start attempts from the current port on, ten at most.
    bool startOnFreePort();
    // Stops the server; forgets the folder and the page.
    void stop();
    void resetAndStop();

    int port() const { return m_port; }
    bool isRunning() const { return m_context != nullptr; }

signals:
    void serverStarted(const QString &url);

private:
    QString url() const;
    // Serves the page at the address relative from root, of kind.
    bool serveAt(const QString &root, const QString &relative, ServedFolder::Kind kind);

    mg_context *m_context = nullptr;
    // What the server's threads answer from; replaced only while no server
    // runs.
    std::unique_ptr<const ServedFolder> m_servedFolder;
    QString m_documentRoot;
    ServedFolder::Kind m_rootKind = ServedFolder::Kind::ByName;
    QString m_urlPath;
    bool m_startFailed = false;
    int m_port = 8080;
    QString m_address = QStringLiteral("127.0.0.1");
};
