/*
 * Lets a widget's style sheet be edited as text while the widget is in use. setTarget() copies the
 * sheet the widget has at that moment, and reset() puts this copy back; apply() and clear() change
 * the widget but leave the copy alone. The target is held in a QPointer, so once it is destroyed
 * the three buttons do nothing.
 */
#include "editor/inspector/csseditor.h"

#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>

CSSEditor::CSSEditor(QWidget *parent)
    : QWidget(parent, Qt::Tool)
    , m_textEdit(new QPlainTextEdit(this))
{
    // A developer's tool: its texts are not translated.
    setWindowTitle(QStringLiteral("Live Inspector CSS Editor"));
    auto *resetButton = new QPushButton(QStringLiteral("Reset"), this);
    auto *clearButton = new QPushButton(QStringLiteral("Clear"), this);
    auto *applyButton = new QPushButton(QStringLiteral("Apply"), this);
    m_textEdit->setTabStopDistance(40);

    auto *layout = new QGridLayout(this);
    layout->addWidget(resetButton, 0, 0);
    layout->addWidget(clearButton, 0, 1);
    layout->addWidget(applyButton, 0, 2);
    layout->addWidget(m_textEdit, 1, 0, 1, 3);

    connect(resetButton, &QPushButton::clicked, this, &CSSEditor::reset);
    connect(clearButton, &QPushButton::clicked, this, &CSSEditor::clear);
    connect(applyButton, &QPushButton::clicked, this, &CSSEditor::apply);
}

void CSSEditor::setTarget(QWidget *target)
{
    // Attaching the same widget again must change nothing: otherwise a sheet applied from here
    // would replace the saved one, and the text being edited would be lost.
    if (target == m_target)
        return;
    m_target = target;
    // With a null target the saved sheet stays empty, and the text shown becomes empty with it.
    m_savedStyleSheet.clear();
    if (target)
        m_savedStyleSheet = target->styleSheet();
    m_textEdit->setPlainText(m_savedStyleSheet);
}

QWidget *CSSEditor::target() const
{
    return m_target;
}

QPlainTextEdit *CSSEditor::textEdit() const
{
    return m_textEdit;
}

// Every change sets the empty sheet first, so the target and its children
// are restyled even when the text did not change.

void CSSEditor::reset()
{
    if (!m_target)
        return;
    m_target->setStyleSheet(QString());
    m_target->setStyleSheet(m_savedStyleSheet);
    m_textEdit->setPlainText(m_savedStyleSheet);
}

void CSSEditor::clear()
{
    if (!m_target)
        return;
    m_target->setStyleSheet(QString());
    m_textEdit->clear();
}

void CSSEditor::apply()
{
    if (!m_target)
        return;
    m_target->setStyleSheet(QString());
    m_target->setStyleSheet(m_textEdit->document()->toPlainText());
}
