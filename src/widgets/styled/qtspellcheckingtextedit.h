#pragma once

#include <QString>
#include <QTextEdit>

class QAction;
class QMimeData;

// A rich-text edit that keeps a spell-check language on its document and
// exchanges its selections under the program's own clipboard format, so that
// text copied inside the program is pasted with its formatting and foreign
// content as plain text. No words are checked.
class QtSpellCheckingTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    QtSpellCheckingTextEdit(const QString &text, QWidget *parent = nullptr);
    explicit QtSpellCheckingTextEdit(QWidget *parent = nullptr);

    QString spellLanguage() const;
    void setSpellLanguage(const QString &language);

    // Inserts source at target's cursor: the program's own format with its
    // formatting, a Windows HTML clipboard fragment as HTML, anything else
    // as plain text.
    static void pasteMimeData(QTextEdit *target, const QMimeData *source);

public slots:
    void suggestedWordSelected(QAction *action);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData *source) override;
};
