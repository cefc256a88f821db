/*
 * Fits byte counts to a bar's int range, dividing both by 1024 when the total reaches the int
 * maximum, which keeps their ratio.
 */
#include "shop/installer/prestashoptransferbar.h"

#include <QProgressBar>

#include <limits>

void PrestaShopTransferBar::show(QProgressBar *bar, qint64 transferred, qint64 total,
                                 const QString &format)
{
    if (total >= std::numeric_limits<int>::max()) {
        transferred /= 1024;
        total /= 1024;
    }
    bar->setMinimum(0);
    bar->setMaximum(int(total));
    bar->setValue(int(transferred));
    bar->setFormat(format);
}
