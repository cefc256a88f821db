/*
 * Paints a flat caption strip with a centred title and a close button, and passes a click on as a
 * signal instead of closing anything itself. The label's text follows the widget's own window
 * title through changeEvent, so calling setWindowTitle on the bar is how its caption is changed.
 */
#include "editor/inspector/wysiwygtitlebar.h"

#include "widgets/styled/stylizedbuttonv2.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

WysiwygTitleBar::WysiwygTitleBar(QWidget *parent)
    : DraggableWidget(parent)
    , m_closeButton(new StylizedButtonV2(this))
    , m_titleLabel(new QLabel(this))
{
    m_closeButton->setThemePath(QStringLiteral(":/inspectors/theme-button-close"));
    // Qt's own translation of the word applies.
    m_closeButton->setToolTip(QCoreApplication::translate("QDialogButtonBox", "Close"));
    m_titleLabel->setAlignment(Qt::AlignCenter);

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(3);
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_closeButton);
    // As wide on the left as the close button, so the title sits in the
    // middle of the whole bar.
    layout->setContentsMargins(m_closeButton->sizeHint().width() + 2, 1, 1, 1);

    // The palette and the font are set on the bar and reach the label by inheritance from its
    // parent widget.
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);
    QFont titleFont = font();
    titleFont.setPixelSize(10);
    titleFont.setWeight(QFont::Bold);
    setFont(titleFont);

    connect(m_closeButton, &QAbstractButton::clicked, this, &WysiwygTitleBar::closeButtonClicked);
}

WysiwygTitleBar::~WysiwygTitleBar() = default;

QString WysiwygTitleBar::title() const
{
    return m_titleLabel->text();
}

QSize WysiwygTitleBar::sizeHint() const
{
    // A width of -1 states no preference, so the layout around the bar decides it; only the height
    // is asked for.
    return QSize(-1, 14);
}

void WysiwygTitleBar::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.fillRect(rect(), QColor(QStringLiteral("#676767")));
}

void WysiwygTitleBar::changeEvent(QEvent *event)
{
    // Qt sends this event to child widgets too, so the bar need not be a window for its title to
    // arrive here.
    if (event->type() == QEvent::WindowTitleChange)
        m_titleLabel->setText(windowTitle());
    DraggableWidget::changeEvent(event);
}
