#pragma once

#include <QHeaderView>
#include <QList>
#include <QPixmap>
#include <QString>

class QAction;

// A horizontal tree header drawn like the docks' title bars: the dark
// gradient strip, a bold white title in the first section and, at the
// right end, a row of square icon buttons, each triggering its action.
class StylizedHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    // parent must not be null: the header takes its font's pixel size.
    StylizedHeaderView(const QString &title, QWidget *parent);
    ~StylizedHeaderView() override;

    void setTitle(const QString &title);
    QString title() const { return mTitle; }
    // Adds action as a button; the one added last is drawn rightmost. The
    // header does not own the action. With iconPath the action gets that
    // icon, shown on the button but not in menus.
    void addButton(QAction *action, const QString &iconPath);
    QList<QAction *> buttons() const { return mButtons; }
    // The docks' title bar strip, height pixels high.
    static QPixmap backgroundPixmap(int height);
    // Draws the background of a section (sectionIndex >= 0) and the left
    // edge line of a button cell (buttonIndex >= 0).
    void paintCell(QPainter *painter, const QRect &rect, int sectionIndex, int buttonIndex) const;

    QSize sizeHint() const override;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    // The action whose square holds pos, or null.
    QAction *buttonAt(const QPoint &pos) const;

    QString mTitle;
    QPixmap mBackground;
    QList<QAction *> mButtons;
};
