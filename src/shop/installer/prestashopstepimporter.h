#pragma once

#include "shop/installer/installerrunsecret.h"
#include "shop/installer/installerscriptcopies.h"
#include "shop/installer/prestashopsteppage.h"
#include "shop/installer/remotefilestate.h"

#include <QPointer>
#include <QVariantMap>

class QUrl;
class RemoteFileHandler;

// The wizard page, without content, that adopts a shop this program did not
// install: it uploads a copy of the installer scripts into a folder of its
// own, "autotestsImport", asks them for the shops beside that folder,
// imports the one the user picks, and has the folder removed again.
//
// The copy carries a secret of its own, apart from the installer's runs.
class PrestaShopStepImporter : public PrestaShopStepPage
{
    Q_OBJECT

public:
    explicit PrestaShopStepImporter(QWidget *parent = nullptr);
    ~PrestaShopStepImporter() override;

    // Asks the scripts to adopt the shop of that folder.
    void importShop(const QString &shopName);
    bool isUploading() const;
    bool isUploaded() const { return mUploaded; }

    // The remote folder of the import copy: every "/autotests" of path
    // becomes "/autotestsImport".
    static QString importFolderPath(const QString &path);

public slots:
    // Uploads the import copy, then looks for shops; once uploaded, only
    // looks. data is not used.
    void start(const QVariant &data = QVariant()) override;
    // A busy page cancels its upload and answers false; an idle one has the
    // folder removed and answers true.
    bool canClose() override;
    void cancel() override;

    void handler_started();
    void handler_finished(bool success, bool aborted, const QString &message);
    void discoverReply_finished();
    void importShopReply_finished();

signals:
    void importableShopsReceived(const QVariantMap &shops);
    void importedShop(const QVariantMap &shop);

private:
    void discover();
    QUrl requestUrl(const QString &service) const;
    // Waits for the server's answer; see the network manager's time-out.
    void removeImportFolder();
    RemoteFileState importUploadState() const;
    void handleReply(const QString &key, const char *failureText, bool shops);

    QPointer<RemoteFileHandler> mHandler;
    bool mUploaded = false;
    InstallerRunSecret mSecret;
    // Written while the upload's files are listed.
    mutable InstallerScriptCopies mScripts;
};
