#pragma once

#include <QString>

#include <atomic>
#include <memory>

class QMutex;

// The desktop's secret store (the Secret Service that GNOME's keyring or
// KeePassXC offer, KDE's wallet), reached through QtKeychain and answering
// synchronously.
//
// QtKeychain answers by signal once the store has: its jobs run here on a
// thread of this store's own, with an event loop of its own, and each call
// waits for the answer a bounded time. So a caller that loads or saves a
// file in one go gets the secret within that call, from any thread, and
// none of its own events is processed meanwhile. A store that does not
// answer in time is taken as gone for the rest of the session: no later
// call waits for it again.
//
// Entries are kept under the service serviceName() and a key the caller
// chooses. Nothing here ever logs a secret.
class SecretStore
{
public:
    enum class Outcome {
        // Read, written or removed.
        Done,
        // The store runs but holds nothing under that key.
        NotFound,
        // The store runs but would not give or take the entry: it is locked
        // and was not unlocked, it denied access, or it failed.
        Refused,
        // No store runs here (no session bus, no Secret Service on it), it
        // stopped answering, or the application is gone.
        Unavailable,
    };

    static SecretStore &instance();

    SecretStore(const SecretStore &) = delete;
    SecretStore &operator=(const SecretStore &) = delete;

    // Whether a store runs, asked of it once and then remembered.
    bool isAvailable();
    Outcome read(const QString &key, QString *secret);
    Outcome write(const QString &key, const QString &secret);
    Outcome remove(const QString &key);

    static QString serviceName();

private:
    class Worker;
    enum class Request { Read, Write, Remove };
    enum State { Unknown, Available, Gone };

    SecretStore();
    ~SecretStore();

    Outcome ask(Request request, const QString &key, const QString &secret, QString *answer,
                int timeoutMs);
    // The worker, started at the first question; null once the application
    // has ended, or without one.
    Worker *worker();
    static void stopWorker();

    std::unique_ptr<QMutex> m_mutex;
    std::unique_ptr<Worker> m_worker;
    std::atomic<int> m_state{Unknown};
    bool m_stopped = false;
};
