#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// The row of the publication settings that tells what was accepted for the
// web space (certificates this computer does not trust, SSH host keys) and
// forgets it on the user's word: each server is then asked about again at
// its next connection.
class AcceptedKeysControl : public QWidget
{
    Q_OBJECT

public:
    explicit AcceptedKeysControl(QWidget *parent = nullptr);

    // The web space whose records the row shows, read again.
    void setWebSpace(const QString &name);
    // Reads the records again: a question answered meanwhile adds one.
    void refresh();

private:
    void forget();

    QString m_webSpace;
    QLabel *m_label = nullptr;
    QPushButton *m_forget = nullptr;
};
