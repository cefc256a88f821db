/*
 * Places the text and buttons by hand and works out the whole geometry again whenever the text or
 * the shown buttons change. Buttons start disabled and closeEvent() refuses to close until exec()
 * or onCloseDialog() allows it. A click stores its index, closes the box, which ends the modal
 * loop, and then emits clicked(); exec() reads the stored index afterwards.
 */
#include "widgets/styled/ovadvancedmessagebox.h"

#include "widgets/styled/ovadvancedtextbrowser.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr int ButtonSpacing = 20;

} // namespace

OvAdvancedMessageBox::OvAdvancedMessageBox(QWidget *parent, const QString &windowTitle,
                                           const QString &text, const QString &button0Text,
                                           const QString &button1Text)
    : QDialog(parent)
    , m_button0Text(button0Text)
    , m_button1Text(button1Text)
{
    // Covers a box shown without exec(), which switches this off and deletes the box itself.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(windowTitle);

    m_textBrowser = new OvAdvancedTextBrowser(this);
    m_textBrowser->setTextAlignment(Qt::AlignHCenter);
    connect(m_textBrowser, &OvAdvancedTextBrowser::advancedTextLinkClicked, this,
            &OvAdvancedMessageBox::linkClicked);
    m_textBrowser->show();

    // An empty caption makes no button, so the pointer stays null and is tested wherever it is
    // used.
    if (!button0Text.isEmpty()) {
        m_button0 = makeButton(button0Text, &OvAdvancedMessageBox::onClick0);
        m_button0->setFocus(Qt::OtherFocusReason);
    }
    if (!button1Text.isEmpty())
        m_button1 = makeButton(button1Text, &OvAdvancedMessageBox::onClick1);

    setText(text);
}

OvAdvancedMessageBox::~OvAdvancedMessageBox() = default;

QPushButton *OvAdvancedMessageBox::makeButton(const QString &text,
                                              void (OvAdvancedMessageBox::*slot)())
{
    auto *button = new QPushButton(text, this);
    connect(button, &QPushButton::clicked, this, slot);
    // Enabled by exec() only.
    button->setEnabled(false);
    // No layout manager sizes the button, and layoutContents() reads its width and height.
    button->adjustSize();
    button->show();
    return button;
}

void OvAdvancedMessageBox::setText(const QString &text)
{
    if (text.isEmpty())
        return;
    if (m_textBrowser)
        m_textBrowser->setText(text, QColor());
    layoutContents();
}

void OvAdvancedMessageBox::setLink(const QString &key, const QString &address)
{
    if (m_textBrowser)
        m_textBrowser->setLink(key, address);
}

void OvAdvancedMessageBox::setButtonVisible(int index, bool visible)
{
    if (index == 0)
        m_showButton0 = visible;
    else if (index == 1)
        m_showButton1 = visible;
    updateButtons();
}

void OvAdvancedMessageBox::setTextInteractionFlags(Qt::TextInteractionFlags flags)
{
    if (m_textBrowser)
        m_textBrowser->setTextInteractionFlags(flags);
}

void OvAdvancedMessageBox::setOpenLinks(bool open)
{
    if (m_textBrowser)
        m_textBrowser->setOpenLinks(open);
}

void OvAdvancedMessageBox::showModal()
{
    setModal(true);
    show();
}

// QDialog sends accept(), reject() and with it the Escape key through done(), which would hide the
// box. With an empty body, close() is the way out.
void OvAdvancedMessageBox::done(int)
{
}

int OvAdvancedMessageBox::exec()
{
    // A disabled widget takes no focus, so the buttons are enabled before updateButtons() focuses
    // the first one.
    if (m_button0)
        m_button0->setEnabled(true);
    if (m_button1)
        m_button1->setEnabled(true);
    updateButtons();
    m_closeAllowed = true;

    // Closing must not delete the box while the modal loop still uses it:
    // the deletion waits until the answer is taken.
    setAttribute(Qt::WA_DeleteOnClose, false);
    const QPointer<OvAdvancedMessageBox> guard(this);
    // The return value is ignored because done() never sets a result. The answer is
    // m_clickedIndex, still -1 when the window's close button ended the loop.
    QDialog::exec();
    // Gone with its parent during the loop.
    if (!guard)
        return -1;
    const int index = m_clickedIndex;
    // The box goes once control is back in the event loop, so the caller must neither delete it
    // nor keep the pointer.
    deleteLater();
    return index;
}

void OvAdvancedMessageBox::onCloseDialog()
{
    m_closeAllowed = true;
    // Even with WA_DeleteOnClose set, close() only schedules the deletion, so the signal can still
    // be emitted afterwards.
    close();
    emit clicked(m_clickedIndex);
}

void OvAdvancedMessageBox::onClick0()
{
    m_clickedIndex = 0;
    onCloseDialog();
}

void OvAdvancedMessageBox::onClick1()
{
    m_clickedIndex = 1;
    onCloseDialog();
}

void OvAdvancedMessageBox::closeEvent(QCloseEvent *event)
{
    // QDialog's own handler is not called, as it would go through reject() and so the empty
    // done().
    if (m_closeAllowed)
        event->accept();
    else
        event->ignore();
}

void OvAdvancedMessageBox::updateButtons()
{
    if (m_button0) {
        m_button0->setVisible(m_showButton0);
        if (m_showButton0)
            m_button0->setFocus(Qt::OtherFocusReason);
    }
    if (m_button1)
        m_button1->setVisible(m_showButton1);
    layoutContents();
}

void OvAdvancedMessageBox::layoutContents()
{
    QSize textArea(50, 30);
    if (m_textBrowser) {
        // A throwaway label measures the wrapped text. If it comes out at 300 x 40, the text area
        // is 320 x 60 and the box 370 x 160.
        auto *measure = new QLabel(m_textBrowser->text(), this);
        measure->setMinimumWidth(300);
        measure->setWordWrap(true);
        measure->adjustSize();
        textArea = QSize(measure->width() + 20, measure->height() + 20);
        measure->hide();
        measure->deleteLater();
    }

    const int dw = qMax(300, textArea.width() + 50);
    const int dh = textArea.height() + 100;

    // The flags are tested because isVisible() is false for children of a box not yet shown.
    const bool first = m_button0 && m_showButton0;
    const bool second = m_button1 && m_showButton1;
    int rowWidth = 0;
    if (first)
        rowWidth += m_button0->width();
    if (second)
        rowWidth += m_button1->width();
    if (first && second)
        rowWidth += ButtonSpacing;
    // With dw 370 and buttons 80 and 100 wide the row is 200, so they start at 85 and 185 and
    // leave 85 on the right. A single button is centred alone.
    const int x = (dw - rowWidth) / 2;
    if (first)
        m_button0->move(x, dh - m_button0->height() - 20);
    if (second) {
        const int x1 = first ? x + m_button0->width() + ButtonSpacing : x;
        m_button1->move(x1, dh - m_button1->height() - 20);
    }

    if (m_textBrowser)
        m_textBrowser->setGeometry((dw - textArea.width()) / 2, 30, textArea.width(),
                                   textArea.height());

    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->geometry() : QRect();
    // Each layout centres the box on the primary screen again, even if the user has moved it.
    setGeometry(desktop.x() + (desktop.width() - dw) / 2, desktop.y() + (desktop.height() - dh) / 2,
                dw, dh);
}
