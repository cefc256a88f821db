#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QPlainTextEdit;

// A tool window for working on a widget's style sheet live: it shows the
// sheet as text, applies an edited text at once, clears it, or goes back to
// the sheet the widget had when it was attached.
class CSSEditor : public QWidget
{
    Q_OBJECT

public:
    explicit CSSEditor(QWidget *parent = nullptr);

    void setTarget(QWidget *target);
    QWidget *target() const;
    QPlainTextEdit *textEdit() const;

public slots:
    void reset();
    void clear();
    void apply();

private:
    QPlainTextEdit *m_textEdit;
    QPointer<QWidget> m_target;
    QString m_savedStyleSheet;
};
