#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

class SingleInstanceChannel;

// An application that runs once per user: a later start sends its message
// to the running instance through a local channel instead of opening a
// second set of windows.
class SingleApplication : public QApplication
{
    Q_OBJECT

public:
    SingleApplication(const QString &id, int &argc, char **argv, bool guiEnabled = true);
    ~SingleApplication() override;

    QString id() const { return m_id; }

    // Sends message to the running instance; true when one received it
    // within timeout milliseconds.
    bool sendMessage(const QString &message, int timeout = 5000);
    // Listens for later instances. With activateOnMessage, a message
    // raises and activates the activation window, when one is set.
    bool initialize(bool activateOnMessage = true);

    void setActivationWindow(QWidget *window) { m_activationWindow = window; }
    QWidget *activationWindow() const { return m_activationWindow; }

signals:
    void messageReceived(const QString &message);

public slots:
    void activateWindow();

private:
    QString m_id;
    SingleInstanceChannel *m_channel = nullptr;
    QPointer<QWidget> m_activationWindow;
};
