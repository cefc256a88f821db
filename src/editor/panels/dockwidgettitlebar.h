#pragma once

#include <QPixmap>
#include <QPointer>
#include <QToolBar>

class DockWidgetTitleBarButton;
class DockWidgetTitleBarLabel;
class QAction;
class QDockWidget;
class QLabel;

// The title bar that the main window's docks install in place of the
// platform's: on a dark gradient strip, the dock's title with a close and a
// float button, each present only while the dock's features allow it. A
// floating dock is kept inside its screen's available area.
class DockWidgetTitleBar : public QToolBar
{
    Q_OBJECT

public:
    // The bar of dock, which becomes its parent; the caller installs it with
    // QDockWidget::setTitleBarWidget().
    explicit DockWidgetTitleBar(QDockWidget *dock);
    ~DockWidgetTitleBar() override;

    // The strip behind the bar, one pixel wide and height pixels high.
    static QPixmap createBackgroundPixmap(int height);

    void setIconVisible(bool visible);
    bool isIconVisible() const;
    QPixmap backgroundPixmap() const { return mBackgroundPixmap; }
    void setBackgroundPixmap(const QPixmap &pixmap);

    QSize sizeHint() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    // Takes the dock's title, icon and features again.
    void dockWidgetPropertiesChanged();
    void aFloat_triggered();
    void aClose_triggered();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<QDockWidget> mDock;
    QLabel *mIconLabel = nullptr;
    DockWidgetTitleBarButton *mFloatButton = nullptr;
    DockWidgetTitleBarButton *mCloseButton = nullptr;
    DockWidgetTitleBarLabel *mTitleLabel = nullptr;
    QAction *mIconAction = nullptr;
    QAction *mFloatAction = nullptr;
    QAction *mCloseAction = nullptr;
    QAction *mTitleAction = nullptr;
    QPixmap mBackgroundPixmap;
};
