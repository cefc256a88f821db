#pragma once

#include <QUrl>
#include <QWebView>

class QHelpEngine;

// The web view in which the help window shows help pages, answered from the
// help collection. It keeps its own text zoom and reports the state of the
// page's Copy, Back and Forward actions.
class HelpViewer : public QWebView
{
    Q_OBJECT

public:
    explicit HelpViewer(QWidget *parent = nullptr);
    ~HelpViewer() override;

    // Registers the engine (not owned) that the view's requests are answered
    // from.
    void setHelpEngine(QHelpEngine *engine);

signals:
    void copyAvailable(bool available);
    void backwardAvailable(bool available);
    void forwardAvailable(bool available);
    void highlighted(const QString &text);
    void sourceChanged(const QUrl &url);
    void printRequested();

public slots:
    // Loads name without its trailing "#" characters; an invalid address
    // leaves the page as it is.
    void setSource(const QUrl &name);
    virtual void resetZoom();
    virtual void zoomIn(qreal range = 0.1);
    virtual void zoomOut(qreal range = 0.1);

protected slots:
    void actionChanged();
    void setLoadStarted();
    void setLoadFinished(bool ok);

private:
    void applyZoom(qreal multiplier);

    qreal mTextSizeMultiplier = 1.0;
};
