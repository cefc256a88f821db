#pragma once

#include <QDialogButtonBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Answers every StylizedMessageBox that becomes the active modal widget with
// one standard button, and keeps what each box said as
// "window title|title|text".
class MessageBoxAnswerer : public QObject
{
public:
    explicit MessageBoxAnswerer(QDialogButtonBox::StandardButton answer,
                                QObject *parent = nullptr);

    void setAnswer(QDialogButtonBox::StandardButton answer) { m_answer = answer; }
    QStringList boxes() const { return m_boxes; }
    void clear() { m_boxes.clear(); }

private:
    void answerActiveBox();

    QDialogButtonBox::StandardButton m_answer;
    QStringList m_boxes;
    QTimer m_timer;
};
