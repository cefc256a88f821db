#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// A Secret Service of the test's own: a D-Bus session bus of its own (which
// starts nothing by itself) with gnome-keyring-daemon on it, its keyring
// "login" made and unlocked with a test password, under a home and XDG
// folders of its own. Nothing reaches the user's own bus or keyring.
//
// D-Bus clients find their session bus once per process, so start() comes
// before anything in the process speaks D-Bus (the program's secret store
// among them); it points this process at the bus.
class PrivateSecretService
{
public:
    PrivateSecretService() = default;
    ~PrivateSecretService();
    PrivateSecretService(const PrivateSecretService &) = delete;
    PrivateSecretService &operator=(const PrivateSecretService &) = delete;

    enum class Kind {
        // The bus with the keyring on it.
        Keyring,
        // The bus alone: a session without any secret store.
        BusOnly,
    };

    // Starts the bus (and the keyring) and sets DBUS_SESSION_BUS_ADDRESS
    // here; false, with the reason in errorString(), when it could not.
    bool start(Kind kind = Kind::Keyring);
    // Stops the keyring and the bus. A process pointed at them is done with
    // D-Bus from then on.
    void stop();
    QString errorString() const { return m_error; }

    // What a child process needs to reach the same bus and keyring.
    QProcessEnvironment environment() const;

    // The secret the keyring holds under the program's service and key, read
    // with secret-tool rather than the program's own store; empty when none.
    QString lookup(const QString &key) const;
    // Every attribute and secret the keyring holds for the program's service,
    // as secret-tool lists them.
    QString listing() const;
    // Locks the keyring: a read then needs an unlock that nobody answers.
    bool lock();

    // The folders of the keyring's own files.
    QString keyringFolder() const;

private:
    bool runTool(const QString &program, const QStringList &arguments, QByteArray *output,
                 const QByteArray &input = QByteArray()) const;
    bool waitForName(const QString &name);

    QTemporaryDir m_root;
    QProcess m_bus;
    QProcess m_keyring;
    QString m_address;
    QString m_error;
    bool m_pointedHere = false;
};
