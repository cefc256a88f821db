/*
 * Centres a wrapped sentence in a layout it creates on the page, which must not have a layout yet.
 */
#include "publishing/settings/missingsettingslabel.h"

#include <QVBoxLayout>

MissingSettingsLabel::MissingSettingsLabel(const QString &text, QWidget *page)
    : QLabel(text, page)
{
    setObjectName(QStringLiteral("lMissingSettings"));
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setStyleSheet(QStringLiteral("*{font-size:13px}"));
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(this);
}
