#pragma once

#include <QFrame>
#include <QIcon>
#include <QPointer>

class QLabel;
class QTimeLine;
class QToolButton;

// The collapsible "Details" section of progress dialogs: a caption line with
// an arrow button, and under it one detail widget that the arrow shows or
// hides. When the detail widget comes or goes, the view resizes its window,
// or asks its owner to through updateGeometryRequested().
class DetailledView : public QFrame
{
    Q_OBJECT

public:
    explicit DetailledView(QWidget *parent = nullptr);
    ~DetailledView() override;

    void setText(const QString &text);
    QString text() const;

    // The previous detail widget leaves the layout but stays a child.
    void setDetailWidget(QWidget *widget);
    QWidget *detailWidget() const;

    bool isDetailled() const;

    // Off: the view emits updateGeometryRequested() instead of resizing its
    // window itself.
    void setAutoResizeWindow(bool on);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void detailledChanged(bool detailled);
    void updateGeometryRequested();

public slots:
    void setDetailled(bool detailled);
    void setTimeLineValue(int height);
    void internalUpdateGeometry();
    void updateView(bool detailled);
    void manualUpdateView(bool detailled);
    // Resizes the window, or asks the owner to, once the layouts have settled.
    void updateGeometry();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QToolButton *mArrowButton = nullptr;
    QLabel *mCaptionLabel = nullptr;
    QIcon mCollapsedIcon;
    QIcon mExpandedIcon;
    bool mGeometryPending = false;
    bool mAutoResizeWindow = true;
    QPointer<QWidget> mDetailWidget;
    QPointer<QTimeLine> mTimeLine;
};
