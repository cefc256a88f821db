#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QGridLayout;
class QLabel;
class QPushButton;

// The application's modal message box: an icon, a bold title, the message,
// an optional line in a fixed-width face (a fingerprint to compare) and an
// optional informative text above a row of standard buttons. Every text is
// shown as plain text, whatever it holds; a word wider than half the screen
// wraps where the line ends, so that the box stays within the screen,
// unless it holds a line of the fixed-width text, which it shows as it
// stands, as that line does (it can be selected there). The
// labels are named "title", "text", "informativeText" and "fixedWidthText".
// The warning() and information() forms run a box and answer the standard
// button that was clicked last (NoButton when the box was closed otherwise).
class StylizedMessageBox : public QDialog
{
    Q_OBJECT

public:
    StylizedMessageBox(QWidget *parent, const QPixmap &pixmap, const QString &title,
                       const QString &text, const QString &informativeText);
    ~StylizedMessageBox() override;

    void setPixmap(const QPixmap &pixmap);
    void setTitle(const QString &title);
    void setText(const QString &text);
    void setInformativeText(const QString &text);
    // Shown below the message, unwrapped, in a fixed-width face, to be
    // selected and copied; hidden while empty.
    void setFixedWidthText(const QString &text);
    QString title() const;
    QString text() const;
    QString informativeText() const;
    QString fixedWidthText() const;
    QDialogButtonBox *buttonBox() const { return m_buttonBox; }

    void setStandardButtons(QDialogButtonBox::StandardButtons buttons);
    void setDefaultButton(QPushButton *button);
    void setDefaultButton(QDialogButtonBox::StandardButton which);

    QSize sizeHint() const override;

    static int warning(QWidget *parent, const QString &windowTitle, const QString &title,
                       const QString &text, const QString &informativeText,
                       QDialogButtonBox::StandardButtons buttons,
                       QDialogButtonBox::StandardButton defaultButton);
    static int information(QWidget *parent, const QString &windowTitle, const QString &title,
                           const QString &text, const QString &informativeText,
                           QDialogButtonBox::StandardButtons buttons,
                           QDialogButtonBox::StandardButton defaultButton);
    // A warning whose message is followed by the fixed-width line.
    static int warningWithFixedWidthLine(QWidget *parent, const QString &windowTitle,
                                         const QString &title, const QString &text,
                                         const QString &fixedWidthText,
                                         const QString &informativeText,
                                         QDialogButtonBox::StandardButtons buttons,
                                         QDialogButtonBox::StandardButton defaultButton);

    // Row 3 of the layout is left free for a caller's own widgets.
    QGridLayout *mGridLayout = nullptr;
    // The standard button of the last click (NoButton for other buttons);
    // kept across runs of the box.
    int mClickedStandardButton = QDialogButtonBox::NoButton;

signals:
    void helpRequested();
    void clicked(QAbstractButton *button);

public slots:
    int exec() override;
    void internal_clicked(QAbstractButton *button);

private:
    // The lines of the fixed-width text, which the wrapped texts never break.
    QStringList shownWhole() const;

    static int run(QWidget *parent, const QString &iconPath, const QString &windowTitle,
                   const QString &title, const QString &text, const QString &fixedWidthText,
                   const QString &informativeText,
                   QDialogButtonBox::StandardButtons buttons,
                   QDialogButtonBox::StandardButton defaultButton);

    QLabel *m_iconLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_textLabel = nullptr;
    QLabel *m_informativeLabel = nullptr;
    QLabel *m_fixedWidthLabel = nullptr;
    // The texts as given; their labels may show them with breaks in long words.
    QString m_title;
    QString m_text;
    QString m_informativeText;
    QDialogButtonBox *m_buttonBox = nullptr;
    QPointer<QPushButton> m_clickedButton;
};
