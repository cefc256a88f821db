/*
 * Places a tool button inside a line edit and keeps the text clear of it. The constructor lays the
 * button out at the right, resizeEvent() fits it to the current height and pads the text by its
 * width, and a click runs chooseResource(), which puts the picked image into the text.
 */
#include "shop/look/resourcelineedit.h"

#include "editor/resources/resourcesmanagerdialog.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace {
int frameWidth(const QWidget *widget)
{
    return widget->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
}
} // namespace

ResourceLineEdit::ResourceLineEdit(QWidget *parent)
    : QLineEdit(parent)
    , mButton(new QToolButton(this))
{
    const int frame = frameWidth(this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, frame, frame, frame);
    // The stretch takes the free width and so pushes the button to the right end.
    layout->addStretch(0);
    layout->addWidget(mButton);
    layout->setAlignment(mButton, Qt::AlignCenter);

    mButton->setCursor(Qt::PointingHandCursor);
    mButton->setFocusPolicy(Qt::StrongFocus);
    mButton->setIcon(QIcon(QStringLiteral(":/normal_mac_icones/add_file.png")));
    mButton->setToolTip(tr("Click here to choose a resource"));
    mButton->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0px; }"));
    connect(mButton, &QToolButton::clicked, this, &ResourceLineEdit::chooseResource);
}

ResourceLineEdit::~ResourceLineEdit() = default;

void ResourceLineEdit::chooseResource()
{
    const Qt::CursorShape shape = cursor().shape();
    setCursor(Qt::ArrowCursor);
    const QString chosen
        = ResourcesManagerDialog::chooseImage(this, window()->windowTitle(), text(), QString());
    // Restored before the result is examined, so a cancelled choice gets its cursor back too.
    setCursor(shape);
    if (chosen.isEmpty())
        return;
    setText(chosen);
    setFocus(Qt::OtherFocusReason);
}

void ResourceLineEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    const int frame = frameWidth(this);
    // With a height of 24 and a frame of 2 the button is 20 by 20, and the text padding below is
    // 20 + 2 = 22.
    const int side = height() - 2 * frame;
    mButton->setFixedSize(side, side);
    setStyleSheet(QStringLiteral("QLineEdit { padding-right: %1px; } ")
                      .arg(mButton->width() + frame));
}
