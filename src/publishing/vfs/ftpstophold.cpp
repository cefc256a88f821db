/*
 * Runs a single-shot timer that each answer restarts during a hold.
 */
#include "publishing/vfs/ftpstophold.h"

FtpStopHold::FtpStopHold(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(Milliseconds);
    connect(&m_timer, &QTimer::timeout, this, &FtpStopHold::expired);
}

void FtpStopHold::hold()
{
    m_timer.start();
}

void FtpStopHold::release()
{
    m_timer.stop();
}

void FtpStopHold::answered()
{
    // An answer outside a hold must not start the timer.
    if (m_timer.isActive())
        m_timer.start();
}
