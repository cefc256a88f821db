#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QTemporaryFile;

// A short-lived local page that logs the user into the shop's back office:
// its form posts the administrator's e-mail and password to the login
// address as soon as the browser loads it, so that the password never
// appears in an address, a browser history or a server log. The file is
// readable by its owner only, lies in the user's runtime folder, and is
// removed when its lifetime ends or with its owner at the latest.
class BackOfficeLoginPage : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultLifetimeMs = 60000;

    explicit BackOfficeLoginPage(QObject *parent = nullptr, int lifetimeMs = DefaultLifetimeMs);
    ~BackOfficeLoginPage() override;

    // Writes the page; its file address, or an empty one when the file
    // can't be written. The lifetime counts from here; the object deletes
    // itself, and its file, when it ends.
    QUrl write(const QString &loginUrl, const QString &email, const QString &password);
    QString filePath() const;

private:
    QTemporaryFile *m_file = nullptr;
    int m_lifetimeMs;
};
