#include "editor/framework/componentrenderpage.h"

#include "editor/framework/customwebpage.h"

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QWebFrame>

#include <algorithm>

ComponentRenderPage::ComponentRenderPage(QObject *parent)
    : QObject(parent)
    , mPage(new CustomWebPage(this))
{
    // What the component does not paint stays transparent.
    QPalette palette = mPage->palette();
    palette.setBrush(QPalette::Base, QBrush(Qt::transparent, Qt::SolidPattern));
    mPage->setPalette(palette);
    QWebFrame *frame = mPage->mainFrame();
    frame->setScrollBarPolicy(Qt::Vertical, Qt::ScrollBarAlwaysOff);
    frame->setScrollBarPolicy(Qt::Horizontal, Qt::ScrollBarAlwaysOff);

    // The repaints of one turn of the event loop are rendered once.
    mRepaintTimer.setInterval(0);
    mRepaintTimer.setSingleShot(true);
    connect(&mRepaintTimer, &QTimer::timeout, this, [this] { handOver(false); });
    connect(mPage, &QWebPage::loadFinished, this, &ComponentRenderPage::onLoadFinished);
    connect(mPage, &QWebPage::repaintRequested, this, &ComponentRenderPage::onRepaintRequested);
}

ComponentRenderPage::~ComponentRenderPage()
{
    // The web page goes after the members here and may end its load on
    // its way.
    mPage->disconnect(this);
}

void ComponentRenderPage::load(const QString &document, const QUrl &base, const QSize &viewport)
{
    mRepaintTimer.stop();
    mLoading = true;
    mShowing = true;
    mLoadClock.start();
    mViewport = viewport;
    mPage->setViewportSize(viewport);
    mPage->mainFrame()->setHtml(document, base);
}

bool ComponentRenderPage::isLoading() const
{
    return mLoading;
}

QWebPage *ComponentRenderPage::webPage() const
{
    return mPage;
}

qint64 ComponentRenderPage::loadingTime() const
{
    return mLoading ? mLoadClock.elapsed() : 0;
}

void ComponentRenderPage::release()
{
    mShowing = false;
    mRepaintTimer.stop();
}

void ComponentRenderPage::onLoadFinished()
{
    // A failed load ends the load all the same: what it shows is handed
    // over.
    if (!mLoading)
        return;
    mLoading = false;
    mRepaintTimer.stop();
    handOver(true);
}

void ComponentRenderPage::onRepaintRequested()
{
    // While loading, the end of the load renders.
    if (mShowing && !mLoading)
        mRepaintTimer.start();
}

void ComponentRenderPage::handOver(bool loaded)
{
    QImage image(mViewport, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        emit rendered(QPixmap(), QPoint(), loaded);
        return;
    }
    image.fill(Qt::transparent);
    QPainter painter(&image);
    mPage->mainFrame()->render(&painter, QRegion(0, 0, mViewport.width(), mViewport.height()));
    painter.end();

    // The rows and columns holding a pixel that is not fully transparent.
    int top = image.height();
    int bottom = -1;
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int first = 0;
        while (first < image.width() && qAlpha(line[first]) == 0)
            ++first;
        if (first == image.width())
            continue;
        int last = image.width() - 1;
        while (qAlpha(line[last]) == 0)
            --last;
        top = std::min(top, y);
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (bottom < 0) {
        emit rendered(QPixmap(), QPoint(), loaded);
        return;
    }
    const QRect painted(QPoint(left, top), QPoint(right, bottom));
    emit rendered(QPixmap::fromImage(painted == image.rect() ? image : image.copy(painted)),
                  painted.topLeft(), loaded);
}
