#pragma once

#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QString>

class QLabel;
class QPainter;

// Draws the stand-in of a shop component in the page editor while the
// shop's own rendering is not there: dummy products, the account strip,
// the cart box, the currency box, or loading tiles, with an optional
// message. One object per drawing.
class PrestaShopPainter : public QObject
{
    Q_OBJECT

public:
    // Kinds: 0 products, 1 account, 2 cart, 3 currency, 4 loading; any
    // other draws nothing. The painter's state is the same afterwards.
    static void paint(QPainter *painter, const QRect &rect, int kind, const QString &text,
                      const Qt::Alignment &alignment);

    PrestaShopPainter(QPainter *painter, const QRect &rect, int kind, const QString &text,
                      const Qt::Alignment &alignment);
    ~PrestaShopPainter() override;

private:
    static QString imagePath(int kind);
    static QPixmap kindPixmap(int kind);
    QRect zoneRect(int kind) const;
    void drawMessage(const QString &text, const Qt::Alignment &alignment, const QPoint &offset);
    void drawBackground();
    void drawBlock();
    void drawProducts();
    QSize productCellSize(int margin) const;
    void drawProduct(const QRect &cell, int index);
    void drawCartButton(const QRect &cell, const QString &text);
    void drawWarningBar(const QRect &r);

    QPainter *mPainter;
    QRect mRect;
    int mKind;
    QString mText;
    Qt::Alignment mAlignment;
    QLabel *mLabel;
};
