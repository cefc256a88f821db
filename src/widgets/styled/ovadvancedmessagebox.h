#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

class OvAdvancedTextBrowser;
class QPushButton;

// A modal box laid out by hand: a centred rich text whose links are keys, and
// up to two buttons. It can be closed only by its buttons, or by the window's
// close button once exec() runs; exec() answers the index of the button
// clicked (-1 for the close button). The box deletes itself once closed.
class OvAdvancedMessageBox : public QDialog
{
    Q_OBJECT

public:
    OvAdvancedMessageBox(QWidget *parent, const QString &windowTitle, const QString &text,
                         const QString &button0Text, const QString &button1Text);
    ~OvAdvancedMessageBox() override;

    void setText(const QString &text);
    void setLink(const QString &key, const QString &address);
    void setButtonVisible(int index, bool visible);
    void setTextInteractionFlags(Qt::TextInteractionFlags flags);
    void setOpenLinks(bool open);
    int clickedButton() const { return m_clickedIndex; }
    // Shows the box modally without waiting; it cannot be dismissed by the
    // user until exec() runs.
    void showModal();

    // Accepting or rejecting never closes the box.
    void done(int result) override;

signals:
    void clicked(int index);
    void linkClicked(const QString &address);

public slots:
    int exec() override;
    void onCloseDialog();
    void onClick0();
    void onClick1();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QPushButton *makeButton(const QString &text, void (OvAdvancedMessageBox::*slot)());
    void updateButtons();
    void layoutContents();

    QPointer<OvAdvancedTextBrowser> m_textBrowser;
    QPointer<QPushButton> m_button0;
    QPointer<QPushButton> m_button1;
    bool m_closeAllowed = false;
    QString m_button0Text;
    QString m_button1Text;
    bool m_showButton0 = true;
    bool m_showButton1 = true;
    int m_clickedIndex = -1;
};
