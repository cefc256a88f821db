#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QAction;
class QMenu;
class SearchEdit_win;

// The search field of the forms: a line edit with a magnifier (popping up an
// optional options menu), a clear button and a prompt text.
class SearchEdit : public QWidget
{
    Q_OBJECT

public:
    explicit SearchEdit(QWidget *parent = nullptr);
    SearchEdit(QWidget *parent, const QString &promptText);

    QString text() const;
    void clear();

    // The menu is not owned; null removes the popup.
    void setMenu(QMenu *menu);
    QMenu *menu() const;

    void setBackgroundColor(const QColor &colour);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void triggered(QAction *action);
    void textChanged(const QString &text);
    void textEdited(const QString &text);
    void returnPressed();

public slots:
    void setText(const QString &text);
    void setPromptText(const QString &text);

private:
    void setUp(const QString &promptText);

    SearchEdit_win *m_edit = nullptr;
    QPointer<QMenu> m_menu;
};
