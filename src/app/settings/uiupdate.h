#pragma once

#include "model/settings/appversion.h"

#include <QDialog>
#include <QString>

#include <memory>

class QMovie;
class QPixmap;
class Ui_UIUpdate;

// The dialog of the check for a newer version: what the check is doing or
// found, the change log of the application below a "Details" toggle, a link
// to the downloads page, and a "Download" button whose acceptance the
// version manager turns into its request to close the application.
// It deletes itself when closed.
class UIUpdate : public QDialog
{
    Q_OBJECT

public:
    explicit UIUpdate(QWidget *parent = nullptr);
    ~UIUpdate() override;

    // Shows the loading animation, or pixmap (nothing for a null one).
    void setLoadingIcon(bool animated, const QPixmap &pixmap);
    void setMessage(const QString &message);
    void setDownloadEnabled(bool enabled);
    void setVersion(const AppVersion &version);
    AppVersion version() const { return mVersion; }

    // Shows the change log: the last valid copy when useLocalCopy is set and
    // one exists, else a fresh download.
    void loadChanges(bool useLocalCopy);
    // The change log's copy in the data folder, set by loadChanges().
    QString localChangesPath() const { return mChangesPath; }

    // Where the last valid change log is kept: the installation is
    // read-only, so the copy lives in the data folder.
    static QString changesCopyFolder();

public slots:
    void downloadChangesFinished(bool ok, const QByteArray &data);

private:
    std::unique_ptr<Ui_UIUpdate> ui;
    QMovie *mLoadingMovie = nullptr;
    QString mChangesPath;
    AppVersion mVersion;
};
