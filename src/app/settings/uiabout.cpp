#include "app/settings/uiabout.h"

#include "model/settings/appversion.h"
#include "model/settings/installedversion.h"
#include "widgets/styled/widgetlayouthelpers.h"
#include "ui_uiabout.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

// Shown as it stands in every interface language.
const char BuildIdentifier[] = "1729:1732M";

// Height of the strip at the bottom that holds the buttons, and of the
// shadow drawn at its top.
const int ButtonStripHeight = 50;
const int ShadowHeight = 8;

} // namespace

UIAbout::UIAbout(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui_UIAbout>())
{
    ui->setupUi(this);
    fixWidgetSize(this);

    AppVersion version{QString()};
    InstalledVersion::read(&version);
    ui->lVersion->setText(ui->lVersion->text().arg(version.toString()));
    ui->lBuild->setText(QStringLiteral(" (build: %1)").arg(QLatin1String(BuildIdentifier)));
}

UIAbout::~UIAbout() = default;

void UIAbout::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        const int whiteHeight = height() - ButtonStripHeight;
        painter.setPen(Qt::white);
        painter.setBrush(Qt::white);
        painter.drawRect(0, 0, width(), whiteHeight);

        QLinearGradient shadow(0, whiteHeight, 0, whiteHeight + ShadowHeight);
        shadow.setColorAt(0, QColor(192, 192, 192, 255));
        shadow.setColorAt(1, QColor(192, 192, 192, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(shadow);
        painter.drawRect(0, whiteHeight, width(), ShadowHeight);
    }
    QDialog::paintEvent(event);
}
