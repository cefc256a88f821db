#pragma once

#include <QDialog>

#include <memory>

class QRegExpValidator;
class Ui_NewUserDlgClass;

// Asks for the name of a web space: a new one, or a new name for an existing
// one. The name becomes the folder of the web space in the data folder as it
// was typed (apostrophes, accents and blanks included), so a name that is no
// valid folder name or that a folder of the data folder already has is
// refused. A note under the name says which signs a name holds when one that
// it cannot hold is typed. The dialog only hands the name back.
class NewUserDlg : public QDialog
{
    Q_OBJECT

public:
    explicit NewUserDlg(QWidget *parent = nullptr);
    ~NewUserDlg() override;

    // Proposes name, all selected, even when it could not be typed.
    void setUserName(const QString &name);
    // The typed name, without blanks before or after it.
    QString userName() const;
    static QString storedName(const QString &typed);
    // The note shown under the name; empty when there is none.
    QString nameNote() const;

public slots:
    void accept() override;

private:
    void refuse(const QString &title);
    void showNote(const QString &text);
    void explainName();
    void explainRefusedCharacter();

    std::unique_ptr<Ui_NewUserDlgClass> ui;
    QRegExpValidator *m_validator = nullptr;
    bool m_signRefused = false;
};
