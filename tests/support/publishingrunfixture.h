#pragma once

// The site fixtures build on the test components.
#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "support/sshserver.h"
#include "support/testaccount.h"
#include "support/testcertificates.h"
#include "support/trustedstore.h"
#include "support/vsftpdserver.h"

#include "model/output/projectgeneration.h"
#include "model/resources/imageresource.h"
#include "publishing/publisher/publisher.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

// Publications of a small site into a local folder, onto vsftpd (without
// TLS, and with explicit and implicit TLS as vsftpd comes: every data
// connection must resume the control connection's TLS session) and onto
// sshd, all on this machine, in an installation of the test's own. A test
// class derives from it and calls its steps from its own initTestCase(),
// init() and cleanupTestCase(); one that publishes into a local folder
// alone starts no server.
class PublishingRunFixture
{
protected:
    using Target = PublishSite::Target;

    // What one publication did.
    struct Outcome
    {
        bool result = false;
        int status = -1;
        QString error;
        int statusSignals = 0;
        // Relative to the web space's root.
        QStringList sent;
        QStringList removed;
        QStringList messages;
        // Files the run wrote into the output folder.
        int written = 0;
        // What the publication dialog's log shows.
        QStringList log;
        QString copyPath;
    };

    // Offers a picture of the site's own to the run and names it, as an image
    // component does.
    class PicturedComponent : public TestPageComponent
    {
    public:
        void generateElement(HTMLGenerationContext *context, int) override
        {
            ImageResource image;
            image.setImageName(picture);
            image.setPublishedId(picture);
            if (quality >= 0) {
                ImageTransformation transformation = image.transformation();
                transformation.setQuality(quality);
                image.setTransformation(transformation);
            }
            image.setModificationId(modificationId);
            if (context->generation())
                context->generation()->addImage(context, &image);
            if (context->isOutputEnabled())
                context->append(QStringLiteral("<img src=\"%1?v=%2\" alt=\"\"/>")
                                    .arg(picture, modificationId));
        }

        QString picture;
        QString modificationId = QStringLiteral("m1");
        // Its own quality; the application's default where below 0.
        int quality = -1;
    };

    static bool writePicture(const QString &path, const QColor &colour, const char *format = "PNG");
    // The names a status file holds.
    static QStringList copyNames(const QString &path);

    void enterInstallation();
    void leaveInstallation();
    void startServers();
    void stopServers();
    // Empties the local folder published into.
    void clearFolder();
    // Empties the web space, and marks the FTP servers' logs.
    void clearWebSpace();

    PublisherInformations informations(const PublishSite &site, Target target) const;
    quint16 portOf(Target target) const;
    VsftpdServer &ftpServerOf(Target target);
    bool restartFtpServer(Target target);
    QString remoteFolder(Target target) const;
    // A publication of info; prepare sees the publisher before it starts
    // (its libcurl transport trusts the test's certificates), onTransfer at
    // each transfer. In a worker thread the test's own events drive the
    // program's FTP client and a scripted server meanwhile.
    Outcome publish(PublisherInformations info, Target target,
                    const std::function<void(Publisher &, const QString &)> &onTransfer = {},
                    const std::function<void(Publisher &)> &prepare = {},
                    bool inWorkerThread = false) const;

    QTemporaryDir m_dir;
    QString m_previousFolder;
    TestAccount m_account;
    TestCertificates m_certificates;
    // The computer's authorities and the test's, as a user trusts their server's.
    TrustedStore m_trusted;
    VsftpdServer m_ftp;
    VsftpdServer m_explicitTls;
    VsftpdServer m_implicitTls;
    SshServer m_ssh;
};
