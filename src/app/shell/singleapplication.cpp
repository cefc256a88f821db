/*
 * Joins the application object to a SingleInstanceChannel, which sends messages to a running
 * instance and listens for those of later ones. Received messages are passed on as
 * messageReceived, which initialize() can also connect to activateWindow().
 */
#include "app/shell/singleapplication.h"

#include "app/shell/singleinstancechannel.h"

#include <QWidget>

SingleApplication::SingleApplication(const QString &id, int &argc, char **argv, bool guiEnabled)
    : QApplication(argc, argv, guiEnabled)
    , m_id(id)
    , m_channel(new SingleInstanceChannel(id, this))
{
    connect(m_channel, &SingleInstanceChannel::messageReceived, this,
            &SingleApplication::messageReceived);
}

SingleApplication::~SingleApplication() = default;

bool SingleApplication::sendMessage(const QString &message, int timeout)
{
    return m_channel->sendMessage(message, timeout);
}

bool SingleApplication::initialize(bool activateOnMessage)
{
    if (activateOnMessage) {
        // The unique connection keeps a repeated initialize() from activating the window twice per
        // message.
        connect(this, &SingleApplication::messageReceived, this,
                &SingleApplication::activateWindow, Qt::UniqueConnection);
    }
    return m_channel->listen();
}

void SingleApplication::activateWindow()
{
    if (!m_activationWindow)
        return;
    // Clears the minimized bit alone, so a window that was maximized before comes back maximized.
    m_activationWindow->setWindowState(m_activationWindow->windowState() & ~Qt::WindowMinimized);
    m_activationWindow->raise();
    m_activationWindow->activateWindow();
}
