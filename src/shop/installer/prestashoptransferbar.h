#pragma once

#include <QString>

class QProgressBar;

// Shows the byte progress of a transfer on a progress bar, whose range is
// an int: counts beyond it are shown in units of 1024.
class PrestaShopTransferBar
{
public:
    PrestaShopTransferBar() = delete;

    // format keeps "%p%", which the bar replaces by the percentage.
    static void show(QProgressBar *bar, qint64 transferred, qint64 total, const QString &format);
};
