/*
 * Runs the editing of album pictures on mEditedImage, a copy of the current row's record.
 * loadCurrentImage fills the copy, the text fields and the scene; saveCurrentImage collects the
 * zone and the texts and puts the copy back into the row. Between the two, the crop zone lives in
 * the scene in pixels and the texts live in their fields, whereas rotation, link and tooltip flag
 * change the copy directly. Whatever changes the row or the language therefore has to save first
 * and load afterwards.
 */
#include "components/photoalbum/photoalbumthumbnailpropertiesdlg.h"

#include "widgets/editors/comboboxlanguages.h"
#include "widgets/styled/widgetlayouthelpers.h"
#include "components/photoalbum/cropzoneitem.h"
#include "components/photoalbum/photoalbumimagesviewitem.h"
#include "core/foundation/imageloadrequest.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"
#include "editor/links/trelmlinkdialog.h"
#include "editor/links/trelmlinkwidget.h"
#include "widgets/styled/stylizedbutton.h"
#include "widgets/styled/stylizedgroupbutton.h"

#include "ui_photoalbumthumbnailpropertiesdlg.h"

#include <QCoreApplication>
#include <QGraphicsPixmapItem>
#include <QImage>
#include <QKeySequence>
#include <QLayout>
#include <QListWidget>
#include <QPainter>
#include <QTimer>
#include <QTransform>

#include <algorithm>

namespace {

const QString RotationButtonImages = QStringLiteral(":/styled_button-new");
const QString RotationIcon = QStringLiteral(":/mini_icones/mini_rotation.png");
// Percentages of the shown picture's shorter side.
const int CropPresets[] = {20, 40, 60, 80, 100};
// The picture is read once per visit, at most this size; the preview
// never needs more.
const QSize PreviewTarget(300, 300);
const int LinkOptions = TrelmLinkWidget::OfferFileLink | TrelmLinkWidget::OfferPageLink
                        | TrelmLinkWidget::OfferWebLink | TrelmLinkWidget::ShowDestination;

QString linkDescription(const HyperLink &link)
{
    return link.description(WebProject::current(), false);
}

} // namespace

PhotoAlbumThumbnailPropertiesDlg::PhotoAlbumThumbnailPropertiesDlg(QWidget *parent,
                                                                   const QString &language,
                                                                   QListWidget *images)
    : QDialog(parent)
    , ui(std::make_unique<Ui_PhotoAlbumThumbnailPropertiesDlgClass>())
    , mImages(images)
{
    ui->setupUi(this);
    setWidgetFontPixelSize(ui->cb_customize_img_tooltip, 11, false);

    mCurrentLanguage = language;
    mLanguageChooser = ui->cb_language;
    // Set before the signal is connected: onLangChanged would otherwise save the still empty text
    // fields.
    mLanguageChooser->setCurrentLanguage(language);
    connect(mLanguageChooser.data(), &ComboBoxLanguages::langChanged, this,
            &PhotoAlbumThumbnailPropertiesDlg::onLangChanged);

    ui->graphicsView->setScene(&mScene);
    ui->graphicsView->setCursor(Qt::ArrowCursor);

    // -1 stands for the prompt entry, which applyCropPercent ignores.
    mCropPercent = -1;
    ui->cb_crop_size->addItem(tr("Choose a new format"), -1);
    for (const int percent : CropPresets)
        ui->cb_crop_size->addItem(QStringLiteral("%1%").arg(percent), percent);
    ui->cb_crop_size->bind(&mCropPercent, this,
                          &PhotoAlbumThumbnailPropertiesDlg::onPercentCropSizeChanged);

    // The zone's higher Z value keeps it above the picture, whose darkened pixmap would otherwise
    // cover it. The scene owns the picture item once it is added.
    mCropZone = new CropZoneItem(&mScene);
    mCropZone->setZValue(10);
    mPictureItem = new QGraphicsPixmapItem();
    mScene.addItem(mPictureItem);
    mPictureItem->setCursor(Qt::ArrowCursor);
    mPictureItem->setZValue(0);

    connect(ui->bt_reset_crop_size, &QPushButton::clicked, this,
            &PhotoAlbumThumbnailPropertiesDlg::onResetCropSize);

    const QImage rotation(RotationIcon);
    auto *anticlockwise = new StylizedButton(this);
    anticlockwise->setImagePath(RotationButtonImages);
    anticlockwise->setToolTip(tr("Rotate anticlockwise"));
    connect(anticlockwise, &QAbstractButton::clicked, this,
            &PhotoAlbumThumbnailPropertiesDlg::rotateAntiClockwise);
    // One icon serves both buttons; here it is mirrored left to right.
    setEmbossedButtonIcon(anticlockwise, QPixmap::fromImage(rotation.mirrored(true, false)));
    auto *clockwise = new StylizedButton(this);
    clockwise->setImagePath(RotationButtonImages);
    clockwise->setToolTip(tr("Rotate clockwise"));
    connect(clockwise, &QAbstractButton::clicked, this,
            &PhotoAlbumThumbnailPropertiesDlg::rotateClockwise);
    setEmbossedButtonIcon(clockwise, QPixmap::fromImage(rotation));
    ui->grp_button_thumbnail->addButton(anticlockwise);
    ui->grp_button_thumbnail->addButton(clockwise);

    // Set after the texts: a button's text replaces its shortcut.
    ui->bt_previous->setShortcut(QKeySequence(Qt::Key_Left));
    ui->bt_next->setShortcut(QKeySequence(Qt::Key_Right));
    connect(ui->bt_previous, &QPushButton::clicked, this, &PhotoAlbumThumbnailPropertiesDlg::onPrevious);
    connect(ui->bt_next, &QPushButton::clicked, this, &PhotoAlbumThumbnailPropertiesDlg::onNext);

    // The toolkit's own word for the button, as its button boxes show it.
    ui->bt_reset_crop_size->setText(QCoreApplication::translate("QDialogButtonBox", "Reset"));

    // The first picture's zone is stored from the view's size: the form is
    // laid out before it is shown, or a fresh zone would be measured on
    // the view's provisional size.
    if (layout())
        layout()->activate();
    loadCurrentImage();
}

// Defaulted here rather than in the header, because the unique_ptr needs the complete Ui class to
// delete it.
PhotoAlbumThumbnailPropertiesDlg::~PhotoAlbumThumbnailPropertiesDlg() = default;

// Previous and Next have already written the pictures left before; this adds the one still on
// display. Rejecting the dialog skips this step for the current picture alone.
void PhotoAlbumThumbnailPropertiesDlg::accept()
{
    saveCurrentImage();
    QDialog::accept();
}

// The fields still hold the former language's texts, so they are saved under the old code before
// mCurrentLanguage changes.
void PhotoAlbumThumbnailPropertiesDlg::onLangChanged(const QString &code)
{
    saveTexts(mCurrentLanguage);
    mCurrentLanguage = code;
    loadTexts(code);
}

void PhotoAlbumThumbnailPropertiesDlg::onResetCropSize()
{
    applyCropPercent(100);
}

// The combo box is bound to mCropPercent, so the chosen entry's value is read from there.
void PhotoAlbumThumbnailPropertiesDlg::onPercentCropSizeChanged()
{
    applyCropPercent(mCropPercent);
}

// Redraws the scene from the copy's rotation and crop, the loaded preview and the measured size.
// It changes nothing in the record, so it can be repeated whenever the view's size or the rotation
// changes.
void PhotoAlbumThumbnailPropertiesDlg::refreshCroppingZone()
{
    const int rotation = mEditedImage.thumbnailRotation();
    QPixmap picture = mPreview;
    if (rotation != 0 && !picture.isNull())
        picture = picture.transformed(QTransform().rotate(rotation), Qt::SmoothTransformation);

    QSizeF size(mPictureSize);
    // mPictureSize describes the unturned picture; a quarter turn swaps its sides.
    if (rotation == 90 || rotation == 270)
        size.transpose();
    const QSize area = ui->graphicsView->size();
    // A picture that could not be measured has nothing to fit.
    if (size.width() > 0 && size.height() > 0)
        size.scale(QSizeF(area.width() - 10, area.height() - 10), Qt::KeepAspectRatio);
    else
        size = QSizeF(0, 0);

    // The target already has the picture's proportions; rounding both sides
    // keeps the scene rectangle and the picture in step.
    QPixmap scaled;
    if (!picture.isNull())
        scaled = picture.scaled(qRound(size.width()), qRound(size.height()),
                                Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Painting detaches this copy, so scaled stays bright for the crop zone: the picture looks
    // dimmed outside the zone. A null pixmap cannot be painted on and is passed over.
    QPixmap veiled = scaled;
    if (!veiled.isNull()) {
        QPainter painter(&veiled);
        painter.fillRect(veiled.rect(), QColor(0, 0, 0, 70));
    }
    mPictureItem->setPixmap(veiled);
    mScene.setSceneRect(0, 0, int(size.width()), int(size.height()));

    const QRectF bounds = mPictureItem->boundingRect();
    const QRectF crop = mEditedImage.thumbnailCrop();
    // The crop is kept in percent of the turned picture. On a 400x200 picture, a crop of x 25, y
    // 0, width 50, height 100 gives a 200x200 zone at (100, 0).
    const QRectF zone(crop.x() * bounds.width() / 100.0, crop.y() * bounds.height() / 100.0,
                      crop.width() * bounds.width() / 100.0,
                      crop.height() * bounds.height() / 100.0);
    mCropZone->setPixmap(scaled);
    mCropZone->setGeometry(zone);
}

void PhotoAlbumThumbnailPropertiesDlg::rotateAntiClockwise()
{
    rotateBy(90);
}

void PhotoAlbumThumbnailPropertiesDlg::rotateClockwise()
{
    rotateBy(-90);
}

void PhotoAlbumThumbnailPropertiesDlg::updatePreview()
{
    refreshCroppingZone();
}

// setupUi connects this slot by its name, on_ plus object name plus signal; renaming the slot or
// the button breaks the link without a compile error.
void PhotoAlbumThumbnailPropertiesDlg::on_pbLinkEdit_clicked()
{
    TrelmLinkDialog dialog(this, mEditedImage.img_link, LinkOptions, nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return;
    mEditedImage.img_link = dialog.link;
    ui->lLink->setText(linkDescription(mEditedImage.img_link));
}

void PhotoAlbumThumbnailPropertiesDlg::onNext()
{
    // Past the last row, or without a list, the number is out of range and goToRow does nothing.
    goToRow(mImages ? mImages->currentRow() + 1 : -1);
}

void PhotoAlbumThumbnailPropertiesDlg::onPrevious()
{
    goToRow(mImages ? mImages->currentRow() - 1 : -1);
}

void PhotoAlbumThumbnailPropertiesDlg::loadCurrentImage()
{
    auto *item = mImages ? dynamic_cast<PhotoAlbumImagesViewItem *>(mImages->currentItem())
                         : nullptr;
    if (!item)
        return;
    // From here on the edits go to the copy; the row keeps its record until saveCurrentImage.
    mEditedImage = item->image();
    loadTexts(mCurrentLanguage);

    const WebProject *project = WebProject::current();
    const QString folder = project ? project->projectContext().imagesFolder() : QString();
    // Cleared first, so that the previous picture's size is not taken for this one's if the file
    // cannot be read.
    mPictureSize = QSize(-1, -1);
    mPreview = loadPixmap(folder + mEditedImage.imageName(), PreviewTarget, &mPictureSize);

    // The box writes straight into the copy, so saveCurrentImage has no need to read it.
    ui->cb_customize_img_tooltip->bind(&mEditedImage.has_custom_tooltip);

    const QRectF crop = mEditedImage.thumbnailCrop();
    if (crop.width() <= 0.0 || crop.height() <= 0.0) {
        // A picture without a thumbnail zone gets the whole centred square.
        refreshCroppingZone();
        onResetCropSize();
        // The reset has emptied the crop in the copy; storing the zone at once gives the delayed
        // refresh below a crop to draw.
        storeCropZone();
    }
    ui->lLink->setText(linkDescription(mEditedImage.img_link));
    // Once the dialog is laid out, the view has its final size.
    QTimer::singleShot(0, this, &PhotoAlbumThumbnailPropertiesDlg::updatePreview);
    updateNavigationButtons();
}

// Writes to whichever row is current, so it has to run before the list's row changes.
void PhotoAlbumThumbnailPropertiesDlg::saveCurrentImage()
{
    auto *item = mImages ? dynamic_cast<PhotoAlbumImagesViewItem *>(mImages->currentItem())
                         : nullptr;
    if (!item)
        return;
    storeCropZone();
    saveTexts(mCurrentLanguage);
    item->setImage(mEditedImage);
}

// The reverse of the conversion in refreshCroppingZone: a 200x200 zone at (100, 0) on a 400x200
// picture is stored as 25, 0, 50, 100. Percentages hold for any view size.
void PhotoAlbumThumbnailPropertiesDlg::storeCropZone()
{
    const QRectF bounds = mPictureItem->boundingRect();
    const qreal width = bounds.width();
    const qreal height = bounds.height();
    // Nothing is shown (the picture cannot be read): there is no zone to
    // convert, and the crop stays as it was.
    if (width <= 0.0 || height <= 0.0)
        return;
    const QRectF zone = mCropZone->geometry();
    mEditedImage.setThumbnailCrop(QRectF(zone.x() * 100.0 / width, zone.y() * 100.0 / height,
                                         zone.width() * 100.0 / width,
                                         zone.height() * 100.0 / height));
}

void PhotoAlbumThumbnailPropertiesDlg::applyCropPercent(int percentage)
{
    if (percentage < 1)
        return;
    // The old crop no longer applies; the new one exists just as the zone's geometry until
    // storeCropZone reads it.
    mEditedImage.setThumbnailCrop(QRectF(0, 0, 0, 0));
    const QRectF bounds = mPictureItem->boundingRect();
    const qreal width = bounds.width();
    const qreal height = bounds.height();
    // On a 400x200 picture, 60 percent gives 120 - 2 = 118, centred at (141, 41). The 2 pixels
    // leave one free on each side at 100 percent.
    const qreal side = percentage * std::min(width, height) / 100.0 - 2.0;
    mCropZone->setGeometry(QRectF((width - side) / 2.0, (height - side) / 2.0, side, side));
    // Back to the prompt, so that the same preset can be chosen again.
    ui->cb_crop_size->setCurrentIndex(0);
}

// The refresh comes before the reset, so that the new square is measured on the turned picture. A
// zone drawn earlier is not carried over.
void PhotoAlbumThumbnailPropertiesDlg::rotateBy(int angle)
{
    mEditedImage.rotate(angle);
    refreshCroppingZone();
    onResetCropSize();
}

void PhotoAlbumThumbnailPropertiesDlg::loadTexts(const QString &language)
{
    const PhotoAlbumImageTexts texts = mEditedImage.texts(language);
    ui->edit_description->setPlainText(texts.description());
    ui->edit_tooltip->setPlainText(texts.tooltip());
}

void PhotoAlbumThumbnailPropertiesDlg::saveTexts(const QString &language)
{
    // Starts from the stored entry and replaces the two texts, so that its other values are kept.
    PhotoAlbumImageTexts texts = mEditedImage.texts(language);
    texts.setDescription(ui->edit_description->toPlainText());
    texts.setTooltip(ui->edit_tooltip->toPlainText());
    mEditedImage.setTexts(language, texts);
}

void PhotoAlbumThumbnailPropertiesDlg::goToRow(int row)
{
    if (!mImages || row < 0 || row >= mImages->count())
        return;
    // Order matters: save into the old row, move, then load the new one.
    saveCurrentImage();
    mImages->setCurrentRow(row);
    loadCurrentImage();
}

// On row 0 of 3, Next alone is enabled; without a current row (-1), neither is. A disabled button
// also ignores its arrow key.
void PhotoAlbumThumbnailPropertiesDlg::updateNavigationButtons()
{
    const int row = mImages ? mImages->currentRow() : -1;
    const int count = mImages ? mImages->count() : 0;
    ui->bt_previous->setEnabled(row > 0);
    ui->bt_next->setEnabled(row >= 0 && row < count - 1);
}
