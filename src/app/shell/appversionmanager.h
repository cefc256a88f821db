#pragma once

#include "model/settings/appversion.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class UIUpdate;
class QWidget;

// Runs one check for a newer version of the application: downloads the
// published version list, compares its first usable entry with the installed
// version and reports in the update dialog. A silent check shows nothing
// unless the newer version asks to be announced. Accepting the dialog's
// "Download" raises sig_have_to_close_app().
class AppVersionManager : public QObject
{
    Q_OBJECT

public:
    // parent, when a widget, is the update dialog's parent as well.
    explicit AppVersionManager(QObject *parent = nullptr);
    ~AppVersionManager() override;

    // Starts the check; an interactive one shows the dialog at once and
    // returns when the user closes it.
    void checkForUpdate(bool interactive);
    // The version last shown in the dialog.
    AppVersion offeredVersion() const { return mOfferedVersion; }
    // What to open for downloading the offered version: its setup address
    // when that is https on the product's web site, else the downloads page.
    QUrl offeredDownloadUrl() const;

signals:
    void sig_have_to_close_app();

public slots:
    void downloadFinished(bool ok, const QByteArray &data);

private:
    void createUpdateDialog();
    void showFailure();

    bool mInteractive = false;
    QPointer<QWidget> mDialogParent;
    QPointer<UIUpdate> mUpdateDialog;
    AppVersion mOfferedVersion;
};
