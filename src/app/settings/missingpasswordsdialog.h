#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

class QDialogButtonBox;
class QLineEdit;
class WebProject;

// Asks again for the passwords the desktop's secret store did not give (it
// is locked and stayed so, it refused, or this computer has none, as for a
// site brought from another one) before a publication that needs them: one
// field per password, and none may stay empty, so that no empty password is
// ever published in place of one that is not known.
class MissingPasswordsDialog : public QDialog
{
    Q_OBJECT

public:
    struct Entry
    {
        // What the password is for, as the dialog names it.
        QString label;
        // Takes the typed password into its record.
        std::function<void(const QString &)> enter;
    };

    explicit MissingPasswordsDialog(const QList<Entry> &entries, QWidget *parent = nullptr);
    ~MissingPasswordsDialog() override;

    // Hands every typed password to its entry.
    void accept() override;

    // What a publication of site through the web space webSpaceName needs and
    // the store did not give: the connection's password (unless the web
    // space publishes to a folder), the database's when the site's scripts
    // use one, the protected pages' password and the PagSeguro token.
    static QList<Entry> missingForPublication(const QString &webSpaceName, WebProject *site);
    // Asks for those, when there are any, and saves the records they went
    // into (the web space's settings, the site, its shop settings), making
    // the web space's new passwords the current web space's. False when the
    // user cancelled: the publication does not start.
    static bool askBeforePublishing(QWidget *parent, const QString &webSpaceName, WebProject *site);

private:
    void updateAcceptButton();

    QList<Entry> m_entries;
    QList<QLineEdit *> m_fields;
    QDialogButtonBox *m_buttons = nullptr;
};
