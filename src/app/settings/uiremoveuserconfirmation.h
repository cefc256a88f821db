#pragma once

#include <QDialog>

#include <memory>

class Ui_UIRemoveUserConfirmation;

// Asks whether a web space is to be removed, telling which name its folder
// will get.
class UIRemoveUserConfirmation : public QDialog
{
    Q_OBJECT

public:
    explicit UIRemoveUserConfirmation(QWidget *parent = nullptr);
    ~UIRemoveUserConfirmation() override;

    QString message() const;
    void setMessage(const QString &message);

private:
    std::unique_ptr<Ui_UIRemoveUserConfirmation> ui;
};
