#pragma once

#include <QString>
#include <QWidget>

// The title of a dock's title bar: white bold text, elided at the right
// when the bar is too narrow for it.
class DockWidgetTitleBarLabel : public QWidget
{
    Q_OBJECT

public:
    explicit DockWidgetTitleBarLabel(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    DockWidgetTitleBarLabel(const QString &text, QWidget *parent = nullptr,
                            Qt::WindowFlags flags = {});
    ~DockWidgetTitleBarLabel() override;

    QString text() const { return mText; }
    // The text's width and height plus the margins; invalid without text.
    QSize sizeHint() const override;

public slots:
    void setText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setUpLook(const QString &text);

    QString mText;
    int mMargin = 1;
};
