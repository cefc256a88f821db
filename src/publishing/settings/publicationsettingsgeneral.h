#pragma once

#include "model/publication/transferprotocol.h"
#include "publishing/settings/publicationsettingspage.h"

#include <QPixmap>
#include <QString>

#include <memory>

class AcceptedKeysControl;
class AsyncConnectionTest;
struct UntrustedServer;

namespace Ui {
class PublicationSettingsGeneral;
}

// The General page of the publication information dialog: how the web space
// is reached (protocol, host, port, passive mode, login, password), the
// public address the provider imposes and the remote folder; with a
// connection test, a remote-folder search and the switch to a local folder.
class PublicationSettingsGeneral : public PublicationSettingsPage
{
    Q_OBJECT

public:
    explicit PublicationSettingsGeneral(QWidget *parent = nullptr);
    ~PublicationSettingsGeneral() override;

    bool loadSettings(CustomConnexionSettings *settings) override;
    bool validateSettings(CustomConnexionSettings *settings, bool silent) override;
    QVariantMap pageValues(bool silent) override;
    // A running test never holds the dialog: it is stopped with the page.
    bool canClose() override;

    bool isManualPage() const;
    // Whether the site is written into a local folder instead of being sent.
    bool isLocalPublication() const;
    // The server's name as typed, without a scheme or a path; empty under a
    // provider preset, or when it is required and missing.
    QString hostName(bool silent);
    // The remote folder as stored: as typed, with a "/" at the end; empty
    // for the folder the login opens in. A relative folder lies below that
    // folder, one starting with "/" is read from the server's root.
    QString remoteFolder() const;
    TransferProtocol protocolCode() const;
    // The typed port, or the protocol's default when none or no valid one is
    // typed.
    int portNumber() const;
    // The trimmed login, or an empty text when it is missing or breaks a
    // rule of the provider.
    QString validatedLogin(bool silent);

public slots:
    virtual void retranslateUi();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    // However the transport is chosen: the port entry shows its default
    // unless the owner chose the port.
    void protocolChanged(int index);
    void on_pbAdvanced_clicked();
    void searchRemoteFolder();
    void testConnection(bool checked);
    void setTextButton(const QString &text);
    void onConnexionTestFinished(bool connected, bool written, const QString &details);
    // Asks whether to trust the certificate or host key the test met; yes
    // records it for the web space and tests again.
    void offerServerTrust(const UntrustedServer &server);
    // Tells under the remote folder which folder of the server it names.
    void showRemoteFolderMeaning();
    // Chooses the SSH private key file of the web space.
    void browseSshKeyFile();

private:
    void warn(const QString &message);
    // The key file row belongs to SFTP alone, the passive mode to the FTP
    // protocols of a host typed in.
    void showProtocolRows();

    std::unique_ptr<Ui::PublicationSettingsGeneral> ui;
    AsyncConnectionTest *connectionTest = nullptr;
    AcceptedKeysControl *acceptedKeys = nullptr;
    int typePublication = 0;
    // The port entry holds a port the owner typed, or one the record holds
    // that is not its transport's default.
    bool portChosen = false;
    bool customHost = false;
    QString localPath;
    QString urlPrefix;
    QString urlSuffix;
    QPixmap defaultLogo;
    QString defaultInformations;
    QString defaultSmallInformations;
    QString defaultConnectionTestText;
};
