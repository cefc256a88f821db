/*
 * Edits corner radii that a combo box stores as text in its item data, either one number or four
 * joined by semicolons. The popup copies the current entry into four boxes, and each choice goes
 * back into the combo box and then into the modules of the sheet's properties manager. A page can
 * also apply an entry directly through the static helpers, which end in the same write step. The
 * custom four-radius entry has to stay last in the list, because only the last entry is checked
 * when it is removed.
 */
#include "editor/panels/editcsscornerdialog.h"

#include "ui_editcsscornerdialog.h"

#include "model/site/trelmdatageneric.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "editor/inspector/wysiwyginspectorsheet.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "editor/inspector/wysiwygtoolbar.h"
#include "widgets/styled/oveventfilter.h"
#include "widgets/styled/stylizedbuttonv2.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QScreen>
#include <QTransform>
#include <QtDebug>

namespace {

// Serves both as the resource path and as the key in the pixmap cache.
const QString SeparatorPath = QStringLiteral(":/inspectors/separator.png");

// The radii of a corner value's text: one for all corners or four; none for
// any other count.
QList<int> radiiOf(const QString &value)
{
    // Empty parts are kept so that the count stays true: "5;;5;5" has four parts and gives 5, 0,
    // 5, 5. An empty text is one part and gives 0.
    const QStringList parts = value.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    if (parts.size() != 1 && parts.size() != 4)
        return {};
    QList<int> radii;
    for (const QString &part : parts)
        radii << part.toInt();
    return radii;
}

} // namespace

EditCssCornerDialog::EditCssCornerDialog(QWidget *parent, WysiwygInspectorSheet *sheet,
                                         TrelmDataGeneric *data, QComboBox *combo)
    : QFrame(parent, Qt::Popup)
    , ui(std::make_unique<Ui::EditCssCornerDialog>())
    , sheet(sheet)
    , data(data)
    , combo(combo)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // With no current entry the text stays empty, and all four corners start from 0.
    const QString startValue =
        combo && combo->currentIndex() >= 0 ? combo->currentData(Qt::UserRole).toString()
                                            : QString();
    ui->setupUi(this);

    const QList<QComboBox *> boxes = cornerBoxes();
    const QList<int> presets = presetRadii();
    // These boxes hold the radius as a number, while the page's combo box holds it as text, so
    // lookups must use the matching type.
    for (int radius : presets) {
        for (QComboBox *box : boxes)
            box->addItem(QString::number(radius), radius);
    }

    // Splitting keeps at least one part, so first() is valid even for an empty text. Missing
    // corners take the first radius: "5" becomes 5, 5, 5, 5.
    QStringList parts = startValue.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    const QString first = QString::number(parts.first().toInt());
    while (parts.size() < 4)
        parts << first;
    for (int i = 0; i < boxes.size(); ++i) {
        const int found = boxes.at(i)->findData(parts.at(i).toInt());
        if (found >= 0)
            boxes.at(i)->setCurrentIndex(found);
    }
    // The activated signal comes from a user's choice only, so setting the start values writes
    // nothing to the components.
    for (QComboBox *box : boxes)
        connect(box, QOverload<int>::of(&QComboBox::activated), this,
                &EditCssCornerDialog::onValueChanged);

    const QColor background = WysiwygToolBar::backgroundPen().color();
    QPalette colours = palette();
    colours.setBrush(QPalette::All, backgroundRole(), QBrush(background));
    setPalette(colours);
    // A style sheet can override the palette, so the background colour is added there as a rule
    // too.
    if (!styleSheet().isEmpty())
        setStyleSheet(styleSheet()
                      + QStringLiteral("\nQFrame#EditCssCornerDialog {background-color:%1;}")
                            .arg(background.name()));

    auto *closeButton = new StylizedButtonV2(this);
    closeButton->setObjectName(QStringLiteral("bt_close"));
    closeButton->setThemePath(QStringLiteral(":/inspectors/theme-button-close"));
    closeButton->setToolTip(QCoreApplication::translate("QDialogButtonBox", "Close"));
    auto *titleRow = new QWidget(this);
    auto *titleLayout = new QHBoxLayout(titleRow);
    titleLayout->setContentsMargins(3, 3, 3, 3);
    titleLayout->setSpacing(0);
    titleLayout->addStretch();
    titleLayout->addWidget(closeButton);

    // The four lines are painted by eventFilter() instead of by the frames themselves.
    for (QFrame *line : {ui->line1, ui->line2, ui->line3, ui->line4})
        line->installEventFilter(this);
    // Scrolling over the popup never changes a radius.
    for (QComboBox *box : boxes)
        OvEventFilter::instance()->addWheelHandler(box);

    // As the layout's menu bar, the title row sits above the contents without taking a cell of the
    // layout.
    layout()->setMenuBar(titleRow);
    // Fixes the size before the popup is shown, since placeBelow() computes the position from it.
    setFixedSize(size());
    connect(closeButton, &QAbstractButton::clicked, this, &EditCssCornerDialog::reject);
}

EditCssCornerDialog::~EditCssCornerDialog() = default;

QList<int> EditCssCornerDialog::presetRadii()
{
    // The three ranges give 11, 8 and 14 values, 33 in all, with no value twice and in rising
    // order.
    QList<int> radii;
    for (int radius = 0; radius <= 10; ++radius)
        radii << radius;
    for (int radius = 15; radius <= 50; radius += 5)
        radii << radius;
    for (int radius = 60; radius <= 190; radius += 10)
        radii << radius;
    return radii;
}

void EditCssCornerDialog::fillComboBox(QComboBox *combo)
{
    const QList<int> radii = presetRadii();
    // The item data is text, not a number, because the lookups search for text and radiiOf()
    // parses text.
    for (int radius : radii)
        combo->addItem(QString::number(radius), QString::number(radius));
}

void EditCssCornerDialog::removeCustomEntry(QComboBox *combo)
{
    // An empty combo box gives -1 here and is left alone.
    const int last = combo->count() - 1;
    if (last < 0)
        return;
    const QString data = combo->itemData(last, Qt::UserRole).toString();
    // A preset such as "15" is one part and stays; "5;10;5;10" has four and is removed.
    if (data.split(QLatin1Char(';'), Qt::KeepEmptyParts).size() > 1)
        combo->removeItem(last);
}

void EditCssCornerDialog::selectComboValue(TrelmDataGeneric *, QComboBox *combo,
                                           const QList<int> &radii)
{
    // Dropping the old custom entry first keeps the list from gaining another one with each
    // change.
    removeCustomEntry(combo);
    if (radii.size() == 4) {
        QStringList texts;
        for (int radius : radii)
            texts << QString::number(radius);
        // Radii 5, 10, 5, 10 are shown as "5, 10, 5, 10" and stored as "5;10;5;10".
        combo->addItem(texts.join(QStringLiteral(", ")), texts.join(QLatin1Char(';')));
        combo->setCurrentIndex(combo->count() - 1);
        return;
    }
    const int first = radii.isEmpty() ? 0 : radii.first();
    const int found = combo->findData(QString::number(first), Qt::UserRole,
                                      Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found >= 0)
        combo->setCurrentIndex(found);
}

void EditCssCornerDialog::applyRadii(WysiwygInspectorSheet *sheet, const QList<int> &radii)
{
    // A malformed entry changes nothing, and so records nothing.
    if (!sheet || radii.isEmpty())
        return;
    const QList<WysiwygModuleGeneric *> modules = sheet->propertiesManager()->modules();
    for (WysiwygModuleGeneric *module : modules) {
        // Modules whose reference data is of another type are skipped.
        if (auto *edited = dynamic_cast<TrelmDataGeneric *>(module->referenceData()))
            edited->background.setCornerSizeList(radii);
    }
    // Sent once after the loop, so that a change to several modules is reported as one.
    sheet->notifyPropertyChanged();
}

void EditCssCornerDialog::applyComboValue(WysiwygInspectorSheet *sheet, TrelmDataGeneric *data,
                                          QComboBox *combo, int index)
{
    // The data only tells whether there is something to edit; the radii go to the sheet's modules,
    // not just to this object.
    if (!data || !combo)
        return;
    applyRadii(sheet, radiiOf(combo->itemData(index, Qt::UserRole).toString()));
}

void EditCssCornerDialog::popup(WysiwygInspectorSheet *sheet, TrelmDataGeneric *data,
                                QComboBox *combo, QWidget *anchor)
{
    auto *dialog = new EditCssCornerDialog(sheet, sheet, data, combo);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Placed before it is shown, so the popup appears at its final position.
    dialog->placeBelow(anchor);
    dialog->show();
}

QPixmap EditCssCornerDialog::pixmap() const
{
    QPixmap separator;
    // The filter asks for this picture on each repaint of a line, so it is loaded only when the
    // cache does not hold it.
    if (QPixmapCache::find(SeparatorPath, &separator))
        return separator;
    separator.load(SeparatorPath);
    if (!QPixmapCache::insert(SeparatorPath, separator))
        qWarning() << "QPixmap EditCssCornerDialog::pixmap() const"
                   << "Can't cache pixmap" << SeparatorPath;
    return separator;
}

QList<QComboBox *> EditCssCornerDialog::cornerBoxes() const
{
    // The order is that of the stored value: the constructor pairs box i with part i, and
    // cornerValues() reads them back the same way. Reordering would move radii to other corners.
    return {ui->cb_corner_1, ui->cb_corner_2, ui->cb_corner_3, ui->cb_corner_4};
}

QStringList EditCssCornerDialog::cornerValues() const
{
    QStringList values;
    const QList<QComboBox *> boxes = cornerBoxes();
    for (const QComboBox *box : boxes)
        values << QString::number(box->currentData().toInt());
    // Four equal corners shrink to one value: 8, 8, 8, 8 gives just "8", which matches a preset
    // entry instead of a custom one.
    if (values.count(values.first()) == values.size())
        return {values.first()};
    return values;
}

void EditCssCornerDialog::applyValues()
{
    if (!combo)
        return;
    const QStringList values = cornerValues();
    QList<int> radii;
    if (values.size() == 1) {
        const int found = combo->findData(values.first(), Qt::UserRole,
                                          Qt::MatchExactly | Qt::MatchCaseSensitive);
        // A single radius that the page's combo box does not list ends here, before anything is
        // written.
        if (found < 0)
            return;
        combo->setCurrentIndex(found);
        radii << values.first().toInt();
    } else {
        for (const QString &value : values)
            radii << value.toInt();
        // Differing corners replace the custom entry and make the new one current.
        selectComboValue(data, combo, radii);
    }
    applyRadii(sheet, radii);
}

void EditCssCornerDialog::placeBelow(QWidget *anchor)
{
    if (!anchor)
        return;
    // Global coordinates are needed because the popup is a window of its own.
    const QRect anchorRect(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    QScreen *holder = anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
    const QRect area = holder ? holder->availableGeometry() : QRect();
    QRect placed(anchorRect.bottomLeft(), size());
    // Example: an anchor 20 high at y 900 ends at 919, so a popup 200 high would reach 1118. If
    // the area ends at 1079, the popup's bottom moves to 900 and its top to 701.
    if (area.isValid() && placed.bottom() > area.bottom())
        placed.moveBottomLeft(anchorRect.topLeft());
    if (area.isValid() && placed.right() > area.right())
        placed.moveRight(area.right());
    setGeometry(placed);
}

void EditCssCornerDialog::reject()
{
    // Closing takes nothing back, since each choice has already been applied when it was made.
    close();
}

void EditCssCornerDialog::accept()
{
    applyValues();
    close();
}

void EditCssCornerDialog::onValueChanged(int)
{
    // The index is not needed: the values of all four boxes are read again.
    applyValues();
}

bool EditCssCornerDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint || !watched->inherits("QFrame"))
        return QObject::eventFilter(watched, event);
    auto *line = static_cast<QFrame *>(watched);
    const int w = line->width();
    const int h = line->height();
    QRect band;
    if (line->frameShape() == QFrame::HLine)
        band = QRect(0, (h - 1) / 2, w, 2);
    else if (line->frameShape() == QFrame::VLine)
        band = QRect((w - 1) / 2, 0, 2, h);
    else
        return QObject::eventFilter(watched, event);

    // The two names are checked before the shape, so line4 and line1 have their own angles
    // whatever their direction. Other vertical lines turn by -270 and other horizontal ones stay
    // unrotated.
    qreal angle = 0;
    const QString name = line->objectName();
    if (name == QLatin1String("line4"))
        angle = 180;
    else if (name == QLatin1String("line1"))
        angle = -90;
    else if (line->frameShape() == QFrame::VLine)
        angle = -270;

    QPainter painter(line);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The whole line is filled first, because returning true below stops the frame from painting
    // itself.
    painter.fillRect(line->rect(), palette().brush(backgroundRole()).color());
    const QPixmap separator = pixmap();
    if (!separator.isNull())
        painter.drawTiledPixmap(band,
                                separator.transformed(QTransform().rotate(angle),
                                                      Qt::FastTransformation),
                                QPoint(0, 0));
    return true;
}
