#include "help/helpwindow.h"

#include "help/helpviewer.h"

#include <QDebug>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QPushButton>
#include <QVBoxLayout>

QPointer<HelpWindow> HelpWindow::sInstance;

HelpWindow::HelpWindow(const QString &collectionFile, QWidget *parent)
    : QDialog(parent)
{
    auto *layout = new QVBoxLayout(this);
    m_viewer = new HelpViewer(this);
    m_viewer->setObjectName(QStringLiteral("hvHelp"));
    layout->addWidget(m_viewer);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("dbbButtons"));
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(850, 540);

    setCollectionFile(collectionFile);
}

HelpWindow::~HelpWindow() = default;

bool HelpWindow::hasInstance()
{
    return !sInstance.isNull();
}

HelpWindow *HelpWindow::instance(const QString &collectionFile, QWidget *parent)
{
    if (!sInstance)
        sInstance = new HelpWindow(collectionFile, parent);
    return sInstance;
}

void HelpWindow::setHelpSourcesFolder(const QString &folder)
{
    m_helpSourcesFolder = folder;
}

void HelpWindow::setGeneratedHelpFolder(const QString &folder)
{
    m_generatedHelpFolder = folder;
    // An empty text would make the working folder.
    if (!folder.isEmpty())
        QDir().mkpath(folder);
}

QStringList HelpWindow::customFilters() const
{
    return m_helpEngine ? m_helpEngine->customFilters() : QStringList();
}

QString HelpWindow::currentFilter() const
{
    return m_helpEngine ? m_helpEngine->currentFilter() : QString();
}

void HelpWindow::setCurrentFilter(const QString &filter)
{
    if (m_helpEngine)
        m_helpEngine->setCurrentFilter(filter);
}

QUrl HelpWindow::homeUrl() const
{
    if (!m_helpEngine)
        return QUrl();
    QHelpContentModel *contents = m_helpEngine->contentModel();
    if (contents->isCreatingContents() || contents->rowCount() == 0)
        return QUrl();
    const QHelpContentItem *item = contents->contentItemAt(contents->index(0, 0));
    if (!item || !item->url().isValid())
        return QUrl();
    return item->url();
}

QUrl HelpWindow::source() const
{
    return m_viewer->source();
}

void HelpWindow::setCollectionFile(const QString &collectionFile)
{
    delete m_helpEngine;
    m_helpEngine = nullptr;
    m_viewer->setHelpEngine(nullptr);
    if (collectionFile.isEmpty())
        return;

    // A missing file must not be made by the engine.
    const QString path = QFile::exists(collectionFile) ? collectionFile : QString();
    m_helpEngine = new QHelpEngine(path, this);
    m_viewer->setHelpEngine(m_helpEngine);
    connect(m_helpEngine->contentModel(), &QHelpContentModel::contentsCreated, this,
            &HelpWindow::onContentsCreated);
    if (!m_helpEngine->setupData())
        qWarning() << QStringLiteral("HelpWindow :: Can't setup data %1").arg(collectionFile);
}

void HelpWindow::showHelp(const QUrl &url)
{
    m_pendingUrl = url;
    if (!m_helpEngine) {
        setSource(url);
        return;
    }
    // A relative address needs the home page, which the contents give.
    const bool waitForContents = m_helpEngine->contentModel()->isCreatingContents()
                                 || (url.isRelative() && homeUrl().isEmpty());
    if (!waitForContents)
        setSource(url);
}

void HelpWindow::setSource(const QUrl &url)
{
    QUrl target = url;
    if (url.isRelative()) {
        const QString homeFolder = QFileInfo(homeUrl().toString()).path();
        target = QUrl(QStringLiteral("%1/%2").arg(homeFolder, url.toString()));
    }
    m_viewer->setSource(target);
}

void HelpWindow::showHome()
{
    const QUrl home = homeUrl();
    if (!home.isEmpty())
        setSource(home);
}

void HelpWindow::showEvent(QShowEvent *event)
{
    emit aboutToShow(m_firstShow);
    m_firstShow = false;
    QDialog::showEvent(event);
    // Opened without a topic: the contents' first page rather than a blank
    // pane (once the contents are ready, when they are still being built).
    if (m_viewer->source().isEmpty() && m_pendingUrl.isEmpty())
        showHome();
}

void HelpWindow::hideEvent(QHideEvent *event)
{
    emit aboutToHide();
    QDialog::hideEvent(event);
}

void HelpWindow::onContentsCreated()
{
    if (m_pendingUrl.isValid() && !m_pendingUrl.isEmpty())
        setSource(m_pendingUrl);
    else if (isVisible() && m_viewer->source().isEmpty())
        showHome();
}
