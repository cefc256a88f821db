/*
 * A 10 ms timer looks for an active StylizedMessageBox, notes its words, runs the test's hook and
 * presses the chosen button, all within one timer event.
 */
#include "messageboxanswerer.h"

#include "widgets/styled/stylizedmessagebox.h"

#include <QPushButton>
#include <QApplication>

MessageBoxAnswerer::MessageBoxAnswerer(QDialogButtonBox::StandardButton answer, QObject *parent)
    : QObject(parent)
    , m_answer(answer)
{
    connect(&m_timer, &QTimer::timeout, this, &MessageBoxAnswerer::answerActiveBox);
    m_timer.start(10);
}

void MessageBoxAnswerer::answerActiveBox()
{
    auto *box = qobject_cast<StylizedMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    QString said = box->windowTitle() + QLatin1Char('|') + box->title() + QLatin1Char('|')
                   + box->text();
    if (!box->fixedWidthText().isEmpty())
        said += QLatin1Char('|') + box->fixedWidthText();
    m_boxes << said;
    if (m_beforeAnswer)
        m_beforeAnswer();
    // A box that lacks the chosen standard button is rejected instead, so that it does not stay
    // open.
    if (QAbstractButton *button = box->buttonBox()->button(m_answer))
        button->click();
    else
        box->reject();
}
