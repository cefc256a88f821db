#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QUrl>

class CustomWebPage;
class QPixmap;
class QWebPage;

// One off-screen web page of the component render queue. It loads one
// document at a time into a viewport of the size asked and hands over what
// the viewport shows once the load has finished; while it shows that
// document, it hands it over again whenever the document repaints itself (a
// late image, a script), until it loads the next one or is released. What
// it hands over is the part of the viewport the document paints, with its
// place in the viewport: the transparent rest costs no memory.
class ComponentRenderPage : public QObject
{
    Q_OBJECT

public:
    explicit ComponentRenderPage(QObject *parent = nullptr);
    ~ComponentRenderPage() override;

    void load(const QString &document, const QUrl &base, const QSize &viewport);
    bool isLoading() const;
    // The web page itself, for a look at the document it shows.
    QWebPage *webPage() const;
    // Milliseconds since the running load began; 0 when none runs.
    qint64 loadingTime() const;
    // What the page shows is nobody's any more: its repaints are not handed
    // over.
    void release();

signals:
    // loaded: the load just finished (successfully or not); otherwise the
    // shown document repainted itself. A document that paints nothing hands
    // over a null pixmap.
    void rendered(const QPixmap &rendering, const QPoint &at, bool loaded);

private:
    void onLoadFinished();
    void onRepaintRequested();
    void handOver(bool loaded);

    CustomWebPage *mPage;
    QSize mViewport;
    QTimer mRepaintTimer;
    QElapsedTimer mLoadClock;
    bool mLoading = false;
    bool mShowing = false;
};
