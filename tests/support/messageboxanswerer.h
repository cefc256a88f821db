#pragma once

#include <QDialogButtonBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

// Answers every StylizedMessageBox that becomes the active modal widget with
// one standard button, and keeps what each box said as
// "window title|title|text", followed by "|" and its fixed-width line where
// it has one.
class MessageBoxAnswerer : public QObject
{
public:
    explicit MessageBoxAnswerer(QDialogButtonBox::StandardButton answer,
                                QObject *parent = nullptr);

    void setAnswer(QDialogButtonBox::StandardButton answer) { m_answer = answer; }
    // Runs while a box is shown, before it is answered: what the test reads
    // then is what the code under test had done before the answer.
    void setBeforeAnswer(std::function<void()> beforeAnswer) { m_beforeAnswer = std::move(beforeAnswer); }
    QStringList boxes() const { return m_boxes; }
    void clear() { m_boxes.clear(); }

private:
    void answerActiveBox();

    QDialogButtonBox::StandardButton m_answer;
    std::function<void()> m_beforeAnswer;
    QStringList m_boxes;
    QTimer m_timer;
};
