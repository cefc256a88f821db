#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QVariantMap>

class ApplicationWindow;
class MenuGroups;
class QAction;
class QNetworkReply;
class QWidget;

// The main window's commands of selling: the stock manager and the product
// export of the site's market places, the shop's back office and its look,
// and the offer to update the shop's API module when the carried one is
// newer (once per site of a web space and run).
class ShopActions : public QObject
{
    Q_OBJECT

public:
    // Adds the commands to the window's groups; window is their parent and
    // that of their dialogs.
    ShopActions(QWidget *window, ApplicationWindow *application, MenuGroups &groups);

    QAction *stockManagerAction() const { return mStockManager; }
    QAction *backOfficeAction() const { return mBackOffice; }
    QAction *lookEditorAction() const { return mLookEditor; }
    QAction *productExportAction() const { return mProductExport; }

    // Sets the texts in the interface language.
    void retranslate();

public slots:
    // Checks the shop's API module of the open site a little later, once
    // no dialog is open.
    void checkApiVersion();
    // Checks it now, unless a dialog is open (it is then checked later) or
    // this site was checked during the run.
    void checkApiVersionNow();

signals:
    // The user is to edit the web space's publication information, on its
    // page of that name (such as the shop's).
    void publicationSettingsRequested(const QString &page);

private:
    void editStock();
    void exportProducts();
    void openBackOffice();
    // Opens the shop look's editor on the page of the selected shop
    // component's kind (the product list's by default).
    void editLook();
    void installStateReceived(const QVariantMap &state);
    void shopRequestFinished();

    QWidget *mWindow;
    ApplicationWindow *mApplication;
    QAction *mStockManager;
    QAction *mBackOffice;
    QAction *mLookEditor;
    QAction *mProductExport;
    QTimer mApiVersionTimer;
    // The sites checked during the run, by web space.
    QMap<QString, QSet<int>> mCheckedSites;
    QPointer<QNetworkReply> mBackOfficeReply;
    QPointer<QNetworkReply> mLookReply;
};
