#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

class HelpViewer;
class QHelpEngine;

// The window in which the user reads the application's help, the pages of a
// compiled help collection. The main window keeps one shared window alive
// (instance()); a dialog may run a private one modally on one topic.
class HelpWindow : public QDialog
{
    Q_OBJECT

public:
    HelpWindow(const QString &collectionFile, QWidget *parent);
    ~HelpWindow() override;

    static bool hasInstance();
    // The shared window, made on the first call; later calls ignore the
    // arguments.
    static HelpWindow *instance(const QString &collectionFile, QWidget *parent);

    // Where the help sources and the compiled help live; the second folder
    // is made when missing.
    void setHelpSourcesFolder(const QString &folder);
    QString helpSourcesFolder() const { return m_helpSourcesFolder; }
    void setGeneratedHelpFolder(const QString &folder);
    QString generatedHelpFolder() const { return m_generatedHelpFolder; }

    // The collection's filters, one per help language; empty without a
    // collection.
    QStringList customFilters() const;
    QString currentFilter() const;
    void setCurrentFilter(const QString &filter);

    // The address of the first entry of the table of contents; empty while
    // there is none.
    QUrl homeUrl() const;
    // The address of the page shown.
    QUrl source() const;

signals:
    void aboutToShow(bool firstShow);
    void aboutToHide();

public slots:
    void setCollectionFile(const QString &collectionFile);
    // Shows url once the table of contents is ready; a relative address is
    // taken from the folder of the home page.
    void showHelp(const QUrl &url);
    void setSource(const QUrl &url);
    void showHome();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void onContentsCreated();

    static QPointer<HelpWindow> sInstance;

    HelpViewer *m_viewer = nullptr;
    QHelpEngine *m_helpEngine = nullptr;
    bool m_firstShow = true;
    QUrl m_pendingUrl;
    QString m_helpSourcesFolder;
    QString m_generatedHelpFolder;
};
