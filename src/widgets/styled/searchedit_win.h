#pragma once

#include <QLineEdit>
#include <QSize>
#include <QString>

class QMenu;
class QToolButton;

// The line edit of a search field: a magnifier button at the left (which can
// pop up an options menu), a clear button at the right shown while there is
// text, and a grey prompt drawn while the field is empty and unfocused.
class SearchEdit_win : public QLineEdit
{
    Q_OBJECT

public:
    SearchEdit_win(QWidget *parent, const QString &promptText);

    void setMenu(QMenu *menu);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void showPrompt(bool show);
    void setPromptText(const QString &text);
    void clearRequested();
    void updateCloseButton(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_showPrompt = false;
    QString m_promptText;
    QSize m_iconSize{22, 23};
    QToolButton *m_searchButton = nullptr;
    QToolButton *m_clearButton = nullptr;
};
