#pragma once

#include "model/fonts/webfontversioninfo.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// Keeps the downloaded web-font catalogue current. Once per start it reads
// the description published on the product's web site; when that differs
// from the one kept at the last update, it downloads the catalogue named
// there and keeps it, with the description, in the data folder. All of it
// runs in the background and shows nothing.
class WebFontVersionManager : public QObject
{
    Q_OBJECT

public:
    ~WebFontVersionManager() override;

    // The one manager of the process, living in the GUI thread.
    static WebFontVersionManager *instance();

    // Asks for the published description.
    static void checkForUpdate();
    // Ends the downloads under way, unreported: the manager outlives the
    // application object, which their network access must not.
    static void cancelDownloads();
    // The catalogue to read: the installation's copy while it lists more
    // fonts than the downloaded one, else the downloaded one.
    static QString catalogueFilePath();
    // Where the description and the catalogue of the last update are kept.
    static QString descriptionFilePath();
    static QString downloadedCatalogueFilePath();

    // The number of fonts a catalogue lists; 0 for anything but a catalogue.
    static int catalogueItemCount(const QByteArray &json);

public slots:
    void downloadDescriptionFinished(bool ok, const QByteArray &data);
    void downloadWebFontFinished(bool ok, const QByteArray &data);

private:
    WebFontVersionManager();

    WebFontVersionInfo m_current;
};
